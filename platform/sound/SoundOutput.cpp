/*
 * Plays a SoundPcm on an ALSA device in one blocking call. It checks the format, opens the device
 * without waiting, and sets interleaved parameters. It then writes in chunks of 1024 frames while
 * watching the stop flag, and finally drains or drops the queue and closes the device. The device
 * is opened anew for each sound, and nothing is kept between calls.
 */
#include "platform/sound/SoundOutput.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// ALSA reports a missing device with several lines on stderr; a program without sound says nothing.
void Quiet(const char*, int, const char*, int, const char*, ...) { }

// Chunks bound how long a stop request waits: at 22050 Hz, 1024 frames last about 46 ms.
constexpr snd_pcm_uframes_t ChunkFrames = 1024;
constexpr unsigned LatencyMicroseconds = 100000;

} // namespace

SoundOutput::SoundOutput(std::string device)
    : Device_(std::move(device))
{
}

std::string SoundOutput::DeviceFromEnvironment()
{
    const char* device = std::getenv("WORKBENCH_SOUND_DEVICE");
    return device != nullptr && device[0] != '\0' ? device : "default";
}

bool SoundOutput::Play(const SoundPcm& sound, const std::atomic<bool>& stop) const
{
    const int frameBytes = sound.FrameBytes();
    if ((sound.BitsPerSample != 8 && sound.BitsPerSample != 16) || frameBytes <= 0 || sound.SampleRate <= 0)
        return false;
    // The silent handler is installed before opening, so a missing device leaves stderr untouched.
    // The handler is process-wide and stays set after the call.
    snd_lib_error_set_handler(Quiet);
    snd_pcm_t* pcm = nullptr;
    // Opened without waiting, so a device another program holds is a failure, not a hang.
    if (snd_pcm_open(&pcm, Device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    // After opening, writes are switched back to blocking, so writei waits for room in the buffer.
    snd_pcm_nonblock(pcm, 0);
    const snd_pcm_format_t format = sound.BitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    // The 1 lets ALSA resample when the device lacks the sound's rate. The latency asked for is
    // 0.1 s.
    if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(sound.Channels),
            static_cast<unsigned>(sound.SampleRate), 1, LatencyMicroseconds)
        < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    const snd_pcm_uframes_t frames = sound.FrameCount();
    bool played = true;
    for (snd_pcm_uframes_t done = 0; done < frames && !stop;) {
        const snd_pcm_uframes_t count = std::min(ChunkFrames, frames - done);
        snd_pcm_sframes_t written
            = snd_pcm_writei(pcm, sound.Data.data() + done * std::size_t(frameBytes), count);
        // The write is retried without advancing, since no frames were taken.
        if (written == -EAGAIN)
            continue;
        if (written < 0)
            written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
        if (written < 0) {
            played = false;
            break;
        }
        done += static_cast<snd_pcm_uframes_t>(written);
    }
    // Drain waits for the queued frames to finish. Drop discards them, so a stop or a failure
    // returns at once.
    if (played && !stop)
        snd_pcm_drain(pcm);
    else
        snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
    return played && !stop;
}

} // namespace platform
