#pragma once
// Reading a scene file from disk into the scene as the Open command does: the text decoded (a
// file in the old code page included), the records loaded into the slots and the picture
// elements' pictures read, with their messages. Shared by the view and the headless tools.

#include "morvane/scene/MessageSink.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/PictureSource.h"

#include <string>
#include <string_view>

namespace morvane::window {

inline constexpr std::string_view CannotOpenSceneText = "No se puede abrir el archivo para leer el programa";
inline constexpr std::string_view NotASceneFileText = "El archivo no es valido";
inline constexpr std::string_view IncompleteSceneText
    = "El archivo está incompleto: solo se han cargado los elementos completos";
inline constexpr std::string_view TooManyElementsText
    = "El archivo tiene más de 100 elementos: solo se han cargado los 100 primeros";

enum class SceneFileRead {
    Read,
    // Cut short: the whole records before the cut are loaded.
    Incomplete,
    // More than 100 elements: the first 100 are loaded.
    TooManyElements,
    // Cut inside the header: nothing is loaded.
    CutInHeader,
    CannotOpen,
    NotASceneFile,
};

// What Open says after a read: nothing after a whole read.
std::string_view SceneFileReadMessage(SceneFileRead read);

// Loads the file at `path` into `state`, whose scene the caller has cleared. Says nothing
// itself about a file that cannot be opened, holds no scene, was cut short or holds too many
// elements. A picture file is looked for by its name from the current folder and, when it is not
// there, beside the scene file (a scene copied to another folder with its pictures); the box
// about one found in neither names both folders.
SceneFileRead ReadSceneFile(scene::MorvaneState& state, const std::string& path,
    scene::PictureSource& pictures, scene::MessageSink& messages);

} // namespace morvane::window
