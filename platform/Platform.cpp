// Keeps the library non-empty until its first classes land.
namespace platform {
int LayerVersion()
{
    return 1;
}
} // namespace platform
