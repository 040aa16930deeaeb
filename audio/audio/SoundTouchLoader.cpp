// The one file that sees SoundTouch's C header: it defines HANDLE, DWORD, TRUE and FALSE, which must not leak into
// the rest of the engine. It is only read to check that our entry-point types match the library's.
#include <type_traits>
#include "audio/audio/CAudio.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"

extern "C"
{
#include <SoundTouchDLL.h>
}

namespace zlv
{
	static_assert(std::is_same_v<decltype(SoundTouchFunctions::createInstance), decltype(&soundtouch_createInstance)>);
	static_assert(std::is_same_v<decltype(SoundTouchFunctions::destroyInstance), decltype(&soundtouch_destroyInstance)>);
	static_assert(std::is_same_v<decltype(SoundTouchFunctions::setPitchSemiTones), decltype(&soundtouch_setPitchSemiTones)>);
	static_assert(std::is_same_v<decltype(SoundTouchFunctions::setChannels), decltype(&soundtouch_setChannels)>);
	static_assert(std::is_same_v<decltype(SoundTouchFunctions::setSampleRate), decltype(&soundtouch_setSampleRate)>);
	static_assert(std::is_same_v<decltype(SoundTouchFunctions::putSamples), decltype(&soundtouch_putSamples)>);
	static_assert(std::is_same_v<decltype(SoundTouchFunctions::receiveSamples), decltype(&soundtouch_receiveSamples)>);
	static_assert(std::is_same_v<decltype(SoundTouchFunctions::numSamples), decltype(&soundtouch_numSamples)>);

	void CAudio::loadSoundTouch()
	{
		// Debian's libsoundtouch1 ships the C interface under this soname; the system's search finds it.
		m_soundTouch = Platform::TryLoadLibrary(U"libSoundTouchDll.so.1");
		if (m_soundTouch == nullptr)
		{
			return;
		}
		m_pitchShift = true;
		try
		{
			SoundTouchFunctions& f = m_soundTouchFunctions;
			f.createInstance = Platform::GetFunction(m_soundTouch, "soundtouch_createInstance");
			f.destroyInstance = Platform::GetFunction(m_soundTouch, "soundtouch_destroyInstance");
			f.setPitchSemiTones = Platform::GetFunction(m_soundTouch, "soundtouch_setPitchSemiTones");
			f.setChannels = Platform::GetFunction(m_soundTouch, "soundtouch_setChannels");
			f.setSampleRate = Platform::GetFunction(m_soundTouch, "soundtouch_setSampleRate");
			f.putSamples = Platform::GetFunction(m_soundTouch, "soundtouch_putSamples");
			f.receiveSamples = Platform::GetFunction(m_soundTouch, "soundtouch_receiveSamples");
			f.numSamples = Platform::GetFunction(m_soundTouch, "soundtouch_numSamples");
		}
		catch (const EngineError&)
		{
			m_pitchShift = false;
		}
		if (m_pitchShift)
		{
			ZLV_LOG_INFO(U"ℹ️ SoundTouch is available");
		}
	}
}
