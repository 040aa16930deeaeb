#pragma once
// The built-in format decoders, in registration (and detection) order.
#include <memory>

#include "zlv/AudioDecoder.hpp"

namespace zlv::audio
{
	// The one Fail line of a sound that cannot be decoded: "❌ <where>: <reason>", followed by the file in
	// backquotes when the caller knows it (a stream in memory has no name).
	void LogDecodeFail(StringView where, FilePathView path, StringView reason);

	// A decoder's fixed identity: its name, format and extensions.
	class BasicAudioDecoder : public IAudioDecoder
	{
	public:
		BasicAudioDecoder(StringView name, AudioFormat format, StringView extension)
		    : m_name{name}, m_format{format}, m_extensions{String{extension}}
		{
		}
		[[nodiscard]] StringView name() const override { return m_name; }
		[[nodiscard]] const Array<String>& possibleExtensions() const override { return m_extensions; }
		[[nodiscard]] AudioFormat audioFormat() const noexcept override { return m_format; }
		using IAudioDecoder::decode;

	private:
		StringView m_name;
		AudioFormat m_format;
		Array<String> m_extensions;
	};

	class WAVEDecoder final : public BasicAudioDecoder
	{
	public:
		WAVEDecoder() : BasicAudioDecoder{U"WAVE", AudioFormat::WAVE, U"wav"} {}
		[[nodiscard]] bool isHeader(const uint8 (&bytes)[48]) const override;
		[[nodiscard]] Wave decode(IReader& reader, FilePathView pathHint) const override;
		using BasicAudioDecoder::decode;
	};

	class OggVorbisDecoder final : public BasicAudioDecoder
	{
	public:
		OggVorbisDecoder() : BasicAudioDecoder{U"OggVorbis", AudioFormat::OggVorbis, U"ogg"} {}
		[[nodiscard]] bool isHeader(const uint8 (&bytes)[48]) const override;
		[[nodiscard]] Wave decode(IReader& reader, FilePathView pathHint) const override;
		using BasicAudioDecoder::decode;
	};

	class OpusDecoder final : public BasicAudioDecoder
	{
	public:
		OpusDecoder() : BasicAudioDecoder{U"Opus", AudioFormat::Opus, U"opus"} {}
		[[nodiscard]] bool isHeader(const uint8 (&bytes)[48]) const override;
		[[nodiscard]] Wave decode(IReader& reader, FilePathView pathHint) const override;
		using BasicAudioDecoder::decode;
	};

	class MIDIDecoder final : public BasicAudioDecoder
	{
	public:
		MIDIDecoder() : BasicAudioDecoder{U"MIDI", AudioFormat::MIDI, U"mid"} {}
		[[nodiscard]] bool isHeader(const uint8 (&bytes)[48]) const override;
		[[nodiscard]] Wave decode(IReader& reader, FilePathView pathHint) const override;
		// Plain files only: the path is not looked up among the embedded resources.
		[[nodiscard]] Wave decode(FilePathView path) const override;
	};

	// The formats FFmpeg decodes for the engine.
	class CodecAudioDecoder : public BasicAudioDecoder
	{
	public:
		using BasicAudioDecoder::BasicAudioDecoder;
		[[nodiscard]] Wave decode(IReader& reader, FilePathView pathHint) const override;
		using BasicAudioDecoder::decode;
	};

	class MP3Decoder final : public CodecAudioDecoder
	{
	public:
		MP3Decoder() : CodecAudioDecoder{U"MP3", AudioFormat::MP3, U"mp3"} {}
		[[nodiscard]] bool isHeader(const uint8 (&bytes)[48]) const override;
	};

	class AACDecoder final : public CodecAudioDecoder
	{
	public:
		AACDecoder() : CodecAudioDecoder{U"AAC", AudioFormat::AAC, U"m4a"} {}
		[[nodiscard]] bool isHeader(const uint8 (&bytes)[48]) const override;
	};

	class WMADecoder final : public CodecAudioDecoder
	{
	public:
		WMADecoder() : CodecAudioDecoder{U"WMA", AudioFormat::WMA, U"wma"} {}
		[[nodiscard]] bool isHeader(const uint8 (&bytes)[48]) const override;
	};

	class FLACDecoder final : public CodecAudioDecoder
	{
	public:
		FLACDecoder() : CodecAudioDecoder{U"FLAC", AudioFormat::FLAC, U"flac"} {}
		[[nodiscard]] bool isHeader(const uint8 (&bytes)[48]) const override;
	};

	[[nodiscard]] Array<std::unique_ptr<IAudioDecoder>> MakeBuiltinDecoders();
}
