#pragma once
#include "window/cursor/IZelvoCursor.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CCursor_Null final : public IZelvoCursor
	{
	public:
		~CCursor_Null() override;
		void init() override;
		bool update() override;
	};
}
