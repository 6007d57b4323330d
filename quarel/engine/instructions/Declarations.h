#pragma once
// The declaration sections at the head of a subroutine block, as a CALL line meets them.

namespace quarel::engine {

class ProgramText;

// The parameters the block whose header stands on the row declares in its VAR_INPUT, VAR_IN_OUT
// and VAR_OUTPUT sections, as many as the sections hand over (sixteen a section at most).
int DeclaredParameterCount(const ProgramText& program, int headerRow);

} // namespace quarel::engine
