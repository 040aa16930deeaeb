/*
 * Pairs one successful curl_global_init() with one curl_global_cleanup() through m_initialized; a
 * failed init() throws with the flag still false, so cleanup is skipped.
 */
#include "core/network/CNetwork.hpp"
#include <curl/curl.h>
#include "zlv/Error.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CNetwork::CNetwork() = default;

	CNetwork::~CNetwork()
	{
		if (m_initialized)
		{
			curl_global_cleanup();
		}
	}

	void CNetwork::init()
	{
		if (m_initialized)
		{
			return;
		}

		if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
		{
			throw EngineError{U"curl_global_init() failed"};
		}

		m_initialized = true;
	}
}

ZELVO_COMPONENT_CLASS(Network, CNetwork)
