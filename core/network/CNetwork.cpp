#include "core/network/CNetwork.hpp"

namespace zlv
{
	CNetwork::~CNetwork() = default;

	void CNetwork::init() {}

}
