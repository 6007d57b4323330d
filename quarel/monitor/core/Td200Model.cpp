/*
 * Holds one TD 200 display state and a context that joins it with the PLC and the CPU-address
 * function. For each window event it passes that context to Td200ParameterBlock::Read,
 * Td200DisplayTick::Run or the matching Td200Keys function, so F1-F4 differ only in the number
 * 1..4 they pass. The context is built in the constructor's initializer from state_, which is
 * declared before it.
 */
#include "quarel/monitor/core/Td200Model.h"

#include "quarel/monitor/core/Td200DisplayTick.h"
#include "quarel/monitor/core/Td200Keys.h"
#include "quarel/monitor/core/Td200ParameterBlock.h"

namespace quarel::monitor {

Td200Model::Td200Model(engine::PlcState& plc, std::function<int()> cpuAddress)
    : context_ { state_, plc, std::move(cpuAddress) }
{
}

void Td200Model::ParseTd200ParameterBlock()
{
    Td200ParameterBlock::Read(context_);
}

void Td200Model::OnTimer()
{
    Td200DisplayTick::Run(context_);
}

void Td200Model::OnKeyF1()
{
    Td200Keys::FunctionKey(context_, 1);
}

void Td200Model::OnKeyF2()
{
    Td200Keys::FunctionKey(context_, 2);
}

void Td200Model::OnKeyF3()
{
    Td200Keys::FunctionKey(context_, 3);
}

void Td200Model::OnKeyF4()
{
    Td200Keys::FunctionKey(context_, 4);
}

void Td200Model::OnKeyShift()
{
    Td200Keys::Shift(context_);
}

void Td200Model::OnKeyEsc()
{
    Td200Keys::Esc(context_);
}

void Td200Model::OnKeyEnter()
{
    Td200Keys::Enter(context_);
}

void Td200Model::OnKeyArrowUp()
{
    Td200Keys::Up(context_);
}

void Td200Model::OnKeyArrowDown()
{
    Td200Keys::Down(context_);
}

} // namespace quarel::monitor
