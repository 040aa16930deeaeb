#include "script/bindings/StringFactory.hpp"

#include <cstring>
#include <string>
#include "zlv/TextCodec.hpp"

namespace zlv::ScriptBinding
{
	namespace
	{
		// The library's global lock: engines on other threads may compile or discard scripts at the same time.
		struct ExclusiveLock
		{
			ExclusiveLock() { asAcquireExclusiveLock(); }
			~ExclusiveLock() { asReleaseExclusiveLock(); }
			ExclusiveLock(const ExclusiveLock&) = delete;
			ExclusiveLock& operator=(const ExclusiveLock&) = delete;
		};

		CStdStringFactory* g_factory = nullptr;

		// At exit the factory goes only when no engine holds a constant any more: a script engine released later
		// would otherwise hand back constants into freed memory.
		struct FactoryOwner
		{
			~FactoryOwner()
			{
				if ((g_factory != nullptr) && g_factory->emptyUnlocked())
				{
					delete g_factory;
					g_factory = nullptr;
				}
			}
		};
	}

	const void* CStdStringFactory::GetStringConstant(const char* data, const asUINT length)
	{
		String text = TextCodec::FromUTF8(std::string_view{data, length});
		ExclusiveLock lock;
		const auto [it, inserted] = m_cache.try_emplace(std::move(text), 0);
		++it->second;
		return &it->first;
	}

	int CStdStringFactory::ReleaseStringConstant(const void* str)
	{
		if (str == nullptr)
		{
			return asERROR;
		}

		ExclusiveLock lock;
		const auto it = m_cache.find(*static_cast<const String*>(str));
		if (it == m_cache.end())
		{
			return asERROR;
		}
		if (--it->second <= 0)
		{
			m_cache.erase(it);
		}
		return asSUCCESS;
	}

	int CStdStringFactory::GetRawStringData(const void* str, char* data, asUINT* length) const
	{
		if (str == nullptr)
		{
			return asERROR;
		}

		const std::string utf8 = TextCodec::ToUTF8(*static_cast<const String*>(str));
		if (length != nullptr)
		{
			*length = static_cast<asUINT>(utf8.size());
		}
		if (data != nullptr)
		{
			std::memcpy(data, utf8.data(), utf8.size());
		}
		return asSUCCESS;
	}

	size_t CStdStringFactory::cachedCount() const
	{
		ExclusiveLock lock;
		return m_cache.size();
	}

	int32 CStdStringFactory::referenceCount(const String& text) const
	{
		ExclusiveLock lock;
		const auto it = m_cache.find(text);
		return (it == m_cache.end()) ? 0 : it->second;
	}

	CStdStringFactory& GetStringFactory()
	{
		static FactoryOwner owner;
		// Engines may register on two threads at once (the engine's host on its worker, another on the main thread).
		ExclusiveLock lock;
		if (g_factory == nullptr)
		{
			g_factory = new CStdStringFactory;
		}
		return *g_factory;
	}
}
