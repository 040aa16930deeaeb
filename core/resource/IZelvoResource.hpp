/*
 * Interface for a component that stores one option byte and hands it back.
 */
#pragma once
// Embedded resource options.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoResource
	{
	public:
		virtual ~IZelvoResource() = default;
		virtual void init() = 0;
		virtual void setResourceOption(uint8 option) = 0;
		[[nodiscard]] virtual uint8 getResourceOption() const noexcept = 0;
	};
}
