/*
 * Turns the bytes of a Standard MIDI File into one time-ordered list of messages. ParseMidiFile
 * checks the header and walks the chunks, and ReadTrack decodes each track through a
 * bounds-checked cursor, adding to one event list and one tempo list shared by the tracks. Times
 * stay in ticks until every track has been read, because a tempo change in one track also governs
 * the events of the others. Only then are both lists sorted and the ticks turned into
 * milliseconds.
 */
#include "audio/soundfont/MidiFile.hpp"

#include <algorithm>
#include <cstring>

namespace zlv::audio
{
	namespace
	{
		struct TimedEvent
		{
			uint64 tick;
			uint32 order; // tracks one after the other, events in file order
			MidiMessage message;
		};

		struct TempoChange
		{
			uint64 tick;
			uint32 microsecondsPerQuarter;
		};

		class ByteCursor
		{
		public:
			ByteCursor(const uint8* begin, const uint8* end) noexcept : m_p{begin}, m_end{end} {}

			[[nodiscard]] bool atEnd() const noexcept { return m_p >= m_end; }
			[[nodiscard]] size_t left() const noexcept { return static_cast<size_t>(m_end - m_p); }

			bool byte(uint8& v) noexcept
			{
				if (atEnd())
				{
					return false;
				}
				v = *m_p++;
				return true;
			}

			// Needs a byte to be left: unlike byte(), it does not check, so callers test atEnd()
			// first.
			[[nodiscard]] uint8 peek() const noexcept { return *m_p; }

			// A variable-length quantity: at most four bytes of seven bits.
			bool vlq(uint32& v) noexcept
			{
				// Seven bits a byte, highest first, with the top bit set on all but the last: 0x81
				// 0x48 gives (1 << 7) | 0x48 = 200. A fourth byte that still has its top bit set
				// is a failure.
				v = 0;
				for (int i = 0; i < 4; ++i)
				{
					uint8 b;
					if (!byte(b))
					{
						return false;
					}
					v = (v << 7) | (b & 0x7Fu);
					if ((b & 0x80u) == 0)
					{
						return true;
					}
				}
				return false;
			}

			bool skip(const size_t n) noexcept
			{
				if (n > left())
				{
					m_p = m_end;
					return false;
				}
				m_p += n;
				return true;
			}

			[[nodiscard]] const uint8* position() const noexcept { return m_p; }

		private:
			const uint8* m_p;
			const uint8* m_end;
		};

		[[nodiscard]] uint32 Be32(const uint8* p) noexcept
		{
			return (static_cast<uint32>(p[0]) << 24) | (static_cast<uint32>(p[1]) << 16) |
			       (static_cast<uint32>(p[2]) << 8) | p[3];
		}

		[[nodiscard]] uint16 Be16(const uint8* p) noexcept
		{
			return static_cast<uint16>((p[0] << 8) | p[1]);
		}

		// Reads one track's events; a track cut short keeps the events before the cut.
		void ReadTrack(ByteCursor track, uint32& order, Array<TimedEvent>& events, Array<TempoChange>& tempos)
		{
			uint64 tick = 0;
			uint8 runningStatus = 0;
			while (!track.atEnd())
			{
				uint32 delta;
				if (!track.vlq(delta))
				{
					return;
				}
				// Deltas count from the previous event in the track, so they add up even for
				// events that are skipped below.
				tick += delta;
				uint8 status;
				if (track.atEnd())
				{
					return;
				}
				// A byte without the top bit is already data: the event reuses the last channel
				// status, and the byte stays unread for d1. With no status to reuse, the track
				// cannot be decoded further.
				if (track.peek() & 0x80u)
				{
					track.byte(status);
				}
				else if (runningStatus != 0)
				{
					status = runningStatus;
				}
				else
				{
					return;
				}

				if (status == 0xFF)
				{
					uint8 type;
					uint32 length;
					if ((!track.byte(type)) || (!track.vlq(length)) || (length > track.left()))
					{
						return;
					}
					const uint8* body = track.position();
					track.skip(length);
					if ((type == 0x51) && (length == 3))
					{
						// Three bytes, highest first: 07 A1 20 is 500000 microseconds a quarter
						// note, or 120 beats a minute.
						tempos.push_back(
						    {tick, (static_cast<uint32>(body[0]) << 16) | (static_cast<uint32>(body[1]) << 8) | body[2]});
					}
					if ((type == 0x51) || (type == 0x2F))
					{
						events.push_back({tick, order++, MidiMessage{}});
					}
					if (type == 0x2F)
					{
						return;
					}
					continue;
				}
				if ((status == 0xF0) || (status == 0xF7))
				{
					uint32 length;
					if ((!track.vlq(length)) || (!track.skip(length)))
					{
						return;
					}
					runningStatus = 0;
					continue;
				}
				if (status >= 0xF0)
				{
					// System common and real-time messages have no place in a file; nothing after them can be trusted.
					return;
				}

				runningStatus = status;
				const uint8 kind = static_cast<uint8>(status & 0xF0u);
				// Program change and channel pressure carry a single data byte; reading a second
				// would swallow the start of the next event.
				const bool oneByte = (kind == 0xC0) || (kind == 0xD0);
				uint8 d1 = 0, d2 = 0;
				if (!track.byte(d1))
				{
					return;
				}
				if ((!oneByte) && (!track.byte(d2)))
				{
					return;
				}
				MidiMessage m;
				m.status = kind;
				m.channel = static_cast<uint8>(status & 0x0Fu);
				m.data1 = static_cast<uint8>(d1 & 0x7Fu);
				m.data2 = static_cast<uint8>(d2 & 0x7Fu);
				if (kind == 0xE0)
				{
					// The low seven bits come first: data bytes 0 and 64 give 64 << 7 = 8192, the
					// centre.
					m.pitchBend = static_cast<uint16>(m.data1 | (m.data2 << 7));
				}
				events.push_back({tick, order++, m});
			}
		}
	}

	Array<MidiMessage> ParseMidiFile(const std::span<const uint8> data)
	{
		if ((data.size() < 14) || (std::memcmp(data.data(), "MThd", 4) != 0))
		{
			return {};
		}
		const uint32 headerLength = Be32(data.data() + 4);
		// The subtraction cannot wrap, as at least 14 bytes are known to be there.
		if ((headerLength < 6) || (headerLength > data.size() - 8))
		{
			return {};
		}
		const uint16 format = Be16(data.data() + 8);
		const uint16 division = Be16(data.data() + 12);
		if ((format > 2) || (division == 0))
		{
			return {};
		}

		Array<TimedEvent> events;
		Array<TempoChange> tempos;
		uint32 order = 0;
		size_t pos = 8 + static_cast<size_t>(headerLength);
		while (pos + 8 <= data.size())
		{
			const uint8* chunk = data.data() + pos;
			// A chunk claiming more bytes than remain is cut to what is there, which also keeps
			// pos from passing the end of the data.
			const size_t length = std::min<size_t>(Be32(chunk + 4), data.size() - pos - 8);
			if (std::memcmp(chunk, "MTrk", 4) == 0)
			{
				ReadTrack(ByteCursor{chunk + 8, chunk + 8 + length}, order, events, tempos);
			}
			pos += 8 + length;
		}
		if (events.empty())
		{
			return {};
		}

		// Stable, so that events on the same tick keep the order in which the tracks were read.
		std::stable_sort(events.begin(), events.end(),
		                 [](const TimedEvent& a, const TimedEvent& b) { return a.tick < b.tick; });
		std::stable_sort(tempos.begin(), tempos.end(),
		                 [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });

		Array<MidiMessage> messages;
		messages.reserve(events.size());
		if (division & 0x8000u)
		{
			// SMPTE time: frames per second (as a negative byte) and ticks per frame; tempo does not apply.
			const int fps = -static_cast<int>(static_cast<int8>(division >> 8));
			const int ticksPerFrame = (division & 0xFF);
			// A division of 0xE728 means 25 frames of 40 ticks, so 1 ms a tick. Zero ticks per
			// frame would divide by zero; all events then fall at time 0.
			const double msPerTick = (fps > 0 && ticksPerFrame > 0) ? 1000.0 / (fps * ticksPerFrame) : 0.0;
			for (const auto& e : events)
			{
				MidiMessage m = e.message;
				m.timeMs = static_cast<double>(e.tick) * msPerTick;
				messages.push_back(m);
			}
			return messages;
		}

		const double ticksPerQuarter = division;
		double msPerTick = 500.0 / ticksPerQuarter; // 120 beats a minute until the first tempo event
		uint64 lastTick = 0;
		double lastMs = 0.0;
		size_t nextTempo = 0;
		for (const auto& e : events)
		{
			// Each tempo change closes the stretch before it at the old rate. With 480 ticks a
			// quarter and a change to 250000 at tick 960, that tick lies at 1000 ms and tick 1440
			// at 1000 + 480 * 250 / 480 = 1250 ms.
			while ((nextTempo < tempos.size()) && (tempos[nextTempo].tick <= e.tick))
			{
				lastMs += static_cast<double>(tempos[nextTempo].tick - lastTick) * msPerTick;
				lastTick = tempos[nextTempo].tick;
				msPerTick = tempos[nextTempo].microsecondsPerQuarter / 1000.0 / ticksPerQuarter;
				++nextTempo;
			}
			MidiMessage m = e.message;
			m.timeMs = lastMs + static_cast<double>(e.tick - lastTick) * msPerTick;
			messages.push_back(m);
		}
		return messages;
	}
}
