/*
 * Keeps the list of audio encoders and routes each save or encode request to one of them by name.
 * The free functions in the AudioEncoder namespace turn a format or a path into an encoder name,
 * the registry looks that name up, and the encoder found does the work. IAudioEncoder's own save
 * and in-memory encode are both built on its virtual encode to a writer, so a new encoder needs no
 * file or memory code. Failure travels back as false or an empty array.
 */
#include "audio/encoder/CAudioEncoder.hpp"

#include <algorithm>

#include "audio/encoder/AudioEncoders.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/BinaryWriter.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/MemoryWriter.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	bool IAudioEncoder::save(const Wave& wave, const FilePathView path) const
	{
		BinaryWriter writer{path, OpenMode::Trunc};
		if (!writer.isOpen())
		{
			return false;
		}
		// The result is held instead of returned at once, so the writer is closed after a failed
		// encode too; the file itself is not removed then.
		const bool encoded = encode(wave, writer);
		// Bytes still in the writer's buffer reach the file only now: a full disk shows up here.
		const bool closed = writer.close();
		return encoded && closed;
	}

	// An empty array means failure: whatever the encoder wrote before it failed is dropped with
	// the writer.
	ByteArray IAudioEncoder::encode(const Wave& wave) const
	{
		MemoryWriter writer;
		if (!encode(wave, writer))
		{
			return ByteArray{};
		}
		return writer.retrieve();
	}

	// These strings are lookup keys and must equal the name() of the encoder meant. MP3, AAC and
	// Opus have a name here but no built-in encoder, so they work only after add() registers one.
	StringView AudioFormatName(const AudioFormat format) noexcept
	{
		switch (format)
		{
		case AudioFormat::WAVE:
			return U"WAVE";
		case AudioFormat::MP3:
			return U"MP3";
		case AudioFormat::AAC:
			return U"AAC";
		case AudioFormat::OggVorbis:
			return U"OggVorbis";
		case AudioFormat::Opus:
			return U"Opus";
		default:
			return U"";
		}
	}

	CAudioEncoder::~CAudioEncoder()
	{
		for (auto& encoder : m_encoders)
		{
			encoder.reset();
		}
	}

	// Appends without the duplicate check of add(), so names stay unique only if this runs once
	// and before an add() of the same names.
	void CAudioEncoder::init()
	{
		for (auto& encoder : audio::MakeBuiltinEncoders())
		{
			m_encoders.push_back(std::move(encoder));
		}
	}

	// The pointer is borrowed: it holds until that encoder is removed or the registry is
	// destroyed. Growth of the array moves the owning pointers, not the encoders.
	const IAudioEncoder* CAudioEncoder::find(const StringView name) const
	{
		for (const auto& encoder : m_encoders)
		{
			if (encoder->name() == name)
			{
				return encoder.get();
			}
		}
		return nullptr;
	}

	// The match is exact and extensions are listed without a dot, as in "ogg". If two encoders
	// list the same one, the earlier registered wins.
	String CAudioEncoder::getEncoderNameFromExtension(const StringView extension) const
	{
		if (extension.empty())
		{
			return String{};
		}
		for (const auto& encoder : m_encoders)
		{
			const auto& extensions = encoder->possibleExtensions();
			if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
			{
				return String{encoder->name()};
			}
		}
		return String{};
	}

	bool CAudioEncoder::save(const Wave& wave, const StringView encoderName, const FilePathView path)
	{
		const IAudioEncoder* encoder = find(encoderName);
		return encoder && encoder->save(wave, path);
	}

	ByteArray CAudioEncoder::encode(const Wave& wave, const StringView encoderName) const
	{
		const IAudioEncoder* encoder = find(encoderName);
		return encoder ? encoder->encode(wave) : ByteArray{};
	}

	bool CAudioEncoder::encode(const Wave& wave, const StringView encoderName, IWriter& writer) const
	{
		const IAudioEncoder* encoder = find(encoderName);
		return encoder && encoder->encode(wave, writer);
	}

	// Takes the encoder in either case: a null or a duplicate name returns false, and a rejected
	// encoder is destroyed here, leaving the caller's pointer null.
	bool CAudioEncoder::add(std::unique_ptr<IAudioEncoder>&& encoder)
	{
		if ((!encoder) || find(encoder->name()))
		{
			encoder.reset();
			return false;
		}
		m_encoders.push_back(std::move(encoder));
		return true;
	}

	void CAudioEncoder::remove(const StringView name)
	{
		std::erase_if(m_encoders, [name](const auto& encoder) { return encoder->name() == name; });
	}

	namespace audio
	{
		Array<std::unique_ptr<IAudioEncoder>> MakeBuiltinEncoders()
		{
			Array<std::unique_ptr<IAudioEncoder>> encoders;
			encoders.push_back(std::make_unique<WAVEEncoder>());
			encoders.push_back(std::make_unique<OggVorbisEncoder>());
			return encoders;
		}
	}

	namespace AudioEncoder
	{
		namespace
		{
			// An explicit format wins over the path; the extension is consulted only for
			// Unspecified.
			[[nodiscard]] String EncoderName(const AudioFormat format, const FilePathView path)
			{
				if (format != AudioFormat::Unspecified)
				{
					return String{AudioFormatName(format)};
				}
				return ZELVO_ENGINE(AudioEncoder)->getEncoderNameFromExtension(FileSystem::Extension(path));
			}
		}

		bool Save(const Wave& wave, const AudioFormat format, const FilePathView path)
		{
			if (wave.isEmpty() || (!IsEngineActive()))
			{
				return false;
			}
			// The temporary String from EncoderName lives until the whole call ends, so the view
			// passed on stays valid.
			return ZELVO_ENGINE(AudioEncoder)->save(wave, EncoderName(format, path), path);
		}

		ByteArray Encode(const Wave& wave, const AudioFormat format)
		{
			if (wave.isEmpty() || (!IsEngineActive()))
			{
				return ByteArray{};
			}
			// With no path to consult, an Unspecified format is not resolved from an extension as
			// it is in Save.
			return ZELVO_ENGINE(AudioEncoder)->encode(wave, AudioFormatName(format));
		}

		bool Encode(const Wave& wave, const AudioFormat format, IWriter& writer)
		{
			if (wave.isEmpty() || (!IsEngineActive()))
			{
				return false;
			}
			return ZELVO_ENGINE(AudioEncoder)->encode(wave, AudioFormatName(format), writer);
		}
	}
}

ZELVO_COMPONENT_CLASS(AudioEncoder, CAudioEncoder)
