#pragma once
// Puts a scene read from a file into the state, and clears the state for New and Open.

#include "morvane/scene/MessageSink.h"
#include "morvane/scene/PictureSource.h"
#include "morvane/scene/SceneFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvane::scene {

struct MorvaneState;

namespace SceneMessages {
// Followed by the picture file's name in quotes.
inline constexpr std::string_view CannotOpenPicture = "No se puede abrir el archivo";
// On the line after it, followed by the folders looked in, one a line.
inline constexpr std::string_view LookedInFolders = "Buscado en:";
inline constexpr std::string_view CannotReadPicture = "No se puede leer el archivo";
inline constexpr std::string_view PicturesFull
    = "No caben más imágenes en la escena: no se puede cargar el archivo";
inline constexpr std::string_view SceneFull = "La escena está completa: no caben más de 100 elementos";
// The same box when deleted elements still hold slots, so fewer than 100 are shown.
inline constexpr std::string_view SceneFullOfDeleted
    = "La escena está completa: no caben más de 100 elementos.\n"
      "Los elementos borrados conservan su sitio para Deshacer (Ctrl+Z). Deshacer lo último colocado, "
      "o guardar la escena y volver a abrirla, deja sitio libre.";
} // namespace SceneMessages

// Every column of every slot to 0 or empty, the latches and saved flags of every slot and the
// colours of every workpiece to 0, BackgroundColour 1, SceneSpeed `sceneSpeed`, ElementCount 0.
void ClearScene(MorvaneState& state, int sceneSpeed);

// The header values and the records into slots 0, 1, 2 ... in file order: ids become the slot
// numbers, nothing is deleted, picture elements load their pictures into fresh PictureStore
// indexes, a kind-19 record without parameter text gets the default one. ElementCount ends at
// the record count, at most 99.
//
// A picture element whose picture file is missing or is no picture (its message shown, naming
// the file) keeps its record whole, so that Save writes it back as it was read: it holds its
// index with nothing in it for that picture, and is drawn as an empty frame there.
void LoadScene(MorvaneState& state, const SceneText& scene, PictureSource& pictures, MessageSink& messages);

// Loads the pictures of the type-14 element about to be stored in a slot: the photo's one
// picture, or a custom element's two. Gives the index they took, or nothing when a picture
// could not be loaded (its message shown, nothing kept) or no index was free.
std::optional<int> LoadElementPictures(MorvaneState& state, int variant, const std::string& first,
    const std::string& second, PictureSource& pictures, MessageSink& messages);

// A picture element edited in place loads its new pictures into its own index (the first
// array, and the second for a custom element); a picture given as nothing keeps what the index
// holds. False, with the old pictures kept, when a picture could not be loaded (its message
// shown).
bool ReloadElementPictures(MorvaneState& state, int index, int variant,
    const std::optional<std::string>& first, const std::optional<std::string>& second,
    PictureSource& pictures, MessageSink& messages);

} // namespace morvane::scene
