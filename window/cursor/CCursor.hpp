/*
 * Holds the state behind the SDL cursor: a pointer position guarded by a mutex, three transforms
 * with their product and inverse, and the handles that choose the shape. onPointerMoved stores the
 * position, and update maps it through m_inverse into m_state and applies the requested handle.
 */
#pragma once
#include <array>
#include <mutex>
#include <unordered_map>
#include "window/cursor/IZelvoCursor.hpp"

struct SDL_Cursor;

namespace zlv
{
	class CCursor final : public IZelvoCursor
	{
	public:
		CCursor();
		~CCursor() override;
		void init() override;
		bool update() override;
		[[nodiscard]] const CursorState& getState() const noexcept override;
		bool setPos(Point pos) override;
		[[nodiscard]] const Mat3x2& getLocalTransform() const noexcept override;
		[[nodiscard]] const Mat3x2& getCameraTransform() const noexcept override;
		[[nodiscard]] const Mat3x2& getScreenTransform() const noexcept override;
		void setLocalTransform(const Mat3x2& matrix) override;
		void setCameraTransform(const Mat3x2& matrix) override;
		void setScreenTransform(const Mat3x2& matrix) override;
		[[nodiscard]] bool isClippedToWindow() const noexcept override;
		void clipToWindow(bool clip) override;
		void setDefaultStyle(CursorStyle style) override;
		void requestStyle(StringView name) override;
		void requestStyle(CursorStyle style) override;
		bool registerCursor(StringView name, const Image& image, Point hotSpot) override;

		// Window thread: where the pointer is, in client pixels and in desktop pixels.
		void onPointerMoved(Point client, Point screen);

	private:
		struct PointerPosition
		{
			Point client{0, 0};
			Point screen{0, 0};
		};

		[[nodiscard]] PointerPosition pollPosition() const;
		void updateTransforms();
		void remapFromRaw();
		// A system cursor, or no cursor at all (hidden).
		struct Handle
		{
			SDL_Cursor* cursor = nullptr;
			bool hidden = false;
			// Compares pointer and flag, so the hidden handle differs from a visible one whose
			// cursor is null.
			[[nodiscard]] friend bool operator==(const Handle&, const Handle&) = default;
		};

		void applyShape(Handle handle);

		CursorState m_state;
		Mat3x2 m_local = Mat3x2::Identity();
		Mat3x2 m_camera = Mat3x2::Identity();
		Mat3x2 m_screen = Mat3x2::Identity();
		Mat3x2 m_combined = Mat3x2::Identity();
		// Last usable inverse; it lags behind m_combined while that matrix cannot be inverted.
		Mat3x2 m_inverse = Mat3x2::Identity();
		bool m_clipped = false;

		// Ten shapes made by SDL plus one more slot, indexed by the CursorStyle value.
		std::array<Handle, 11> m_systemCursors{};
		Handle m_applied;
		Handle m_default;
		Handle m_requested;
		std::unordered_map<String, SDL_Cursor*> m_customCursors;

		// Guards m_pointer alone, not m_state or the handles. Mutable because the const
		// pollPosition locks it.
		mutable std::mutex m_pointerMutex;
		PointerPosition m_pointer;
	};
}
