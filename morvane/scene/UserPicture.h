#pragma once
// A user picture of a picture element or custom element: what the scene keeps in PictureStore.
// The bitmap reader (CDIB) derives from it; the scene only keeps and shares the objects, and
// destroys them through this base.

namespace morvane::scene {

class UserPicture {
public:
    virtual ~UserPicture() = default;
};

} // namespace morvane::scene
