#pragma once
// The video libraries (libavformat, libavcodec, libavutil, libswscale, libswresample),
// loaded the first time a video connection is made rather than with the program: they bring
// some sixty libraries of their own, whose linking would otherwise lengthen every start-up
// (and every library opened after it, such as the GL driver). The functions the decoder
// uses are looked up once, by the sonames of the headers the program was built with.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace platform::media {

#define PLATFORM_FFMPEG_FUNCTIONS(X)                                                              \
    X(av_dict_free) X(av_dict_set) X(av_find_best_stream) X(av_frame_alloc) X(av_frame_free)     \
    X(av_frame_unref) X(av_guess_frame_rate) X(av_log_set_level) X(av_packet_alloc)              \
    X(av_packet_free) X(av_read_frame) X(av_strerror) X(avcodec_alloc_context3)                   \
    X(avcodec_find_decoder) X(avcodec_flush_buffers) X(avcodec_free_context) X(avcodec_open2)     \
    X(avcodec_parameters_to_context) X(avcodec_receive_frame) X(avcodec_send_packet)              \
    X(avformat_alloc_context) X(avformat_close_input) X(avformat_find_stream_info)                \
    X(avformat_open_input) X(avformat_seek_file) X(swr_alloc_set_opts2) X(swr_convert)            \
    X(swr_free) X(swr_get_out_samples) X(swr_init) X(sws_freeContext) X(sws_getCachedContext)     \
    X(sws_scale)

struct FfmpegLib {
#define PLATFORM_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    PLATFORM_FFMPEG_FUNCTIONS(PLATFORM_FFMPEG_POINTER)
#undef PLATFORM_FFMPEG_POINTER
};

// The functions, loaded on the first call (from any thread); nullptr when a library or a
// function is missing, with the reason in `why`.
const FfmpegLib* ffmpegLib(std::string* why = nullptr);

}  // namespace platform::media
