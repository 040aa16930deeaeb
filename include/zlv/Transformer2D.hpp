#pragma once
// Scoped change of the 2D drawing transform (and optionally the cursor's), undone on destruction.
#include "Mat3x2.hpp"

namespace zlv
{
	// Named boolean: whether the cursor's transform follows the drawing transform.
	struct TransformCursor
	{
		bool value;
		constexpr explicit operator bool() const noexcept { return value; }
		static const TransformCursor Yes;
		static const TransformCursor No;
	};
	inline constexpr TransformCursor TransformCursor::Yes{true};
	inline constexpr TransformCursor TransformCursor::No{false};

	class Transformer2D
	{
	public:
		enum class Target : uint8
		{
			// Multiply the local transform (the new matrix applies first).
			PushLocal = 0,
			// Multiply the camera transform.
			PushCamera = 1,
			// Replace the local transform.
			SetLocal = 2,
			// Replace the camera transform.
			SetCamera = 3,
		};

		explicit Transformer2D(const Mat3x2& transform, TransformCursor transformCursor = TransformCursor::No,
		                       Target target = Target::PushLocal);
		Transformer2D(const Mat3x2& transform, Target target);
		// The drawing transform from `transform`, the cursor's from `cursorTransform`.
		Transformer2D(const Mat3x2& transform, const Mat3x2& cursorTransform, Target target = Target::PushLocal);
		~Transformer2D();

		Transformer2D(const Transformer2D&) = delete;
		Transformer2D& operator=(const Transformer2D&) = delete;

	private:
		Target m_target;
		Mat3x2 m_oldTransform = Mat3x2::Identity();
		bool m_transformChanged = false;
		Mat3x2 m_oldCursorTransform = Mat3x2::Identity();
		bool m_cursorTransformChanged = false;

		void apply(const Mat3x2& transform, const Mat3x2* cursorTransform);
	};
}
