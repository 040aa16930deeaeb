// Constant-block packing for the 3D shaders, and the camera matrices the blocks are made from.
#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>
#include "renderer/renderer3d/Renderer3DConstants.hpp"

namespace zlv
{
	namespace
	{
		// Fills the matrix row by row with 1 to 16. With no value repeated, a swapped row, column
		// or sign shows up in the comparisons; m[1][0] is 5, for example.
		[[nodiscard]] Mat4x4 Distinct()
		{
			Mat4x4 m;
			for (int i = 0; i < 4; ++i)
			{
				for (int j = 0; j < 4; ++j)
				{
					m.m[i][j] = static_cast<float>(1 + i * 4 + j);
				}
			}
			return m;
		}

		// Clip-space z / w of a point.
		[[nodiscard]] float Depth(const Mat4x4& m, const Float3& p)
		{
			// The w of 1 makes it a point, so translation applies to it.
			const Float4 clip = m.transform(Float4{p.x, p.y, p.z, 1});
			return clip.z / clip.w;
		}
	}

	TEST(Renderer3DConstants, ViewBlockOnOpenGLHoldsTheColumnsWithClipYNegated)
	{
		const Mat4x4 m = Distinct();
		const VSPerView view = ToVSPerViewGL4(m);
		for (int column = 0; column < 4; ++column)
		{
			// Vectors multiply from the left, so clip y is the product with column 1. Negating
			// that column alone flips y and leaves x, z and w as they were.
			const float sign = (column == 1) ? -1.0f : 1.0f;
			const Float4& stored = view.g_worldToProjected[column];
			EXPECT_EQ(stored, (Float4{sign * m.m[0][column], sign * m.m[1][column], sign * m.m[2][column],
			                          sign * m.m[3][column]}))
			    << "stored row " << column;
		}
		// The same rule in plain numbers, independent of the loop: column 1 of the matrix is 2, 6,
		// 10, 14.
		EXPECT_EQ(view.g_worldToProjected[1], (Float4{-2, -6, -10, -14}));
	}

	TEST(Renderer3DConstants, ObjectBlockOnOpenGLIsTheTranspose)
	{
		const VSPerObject object = ToVSPerObjectGL4(Distinct());
		// Stored row 0 is matrix column 0: 1, 5, 9, 13. No sign changes here, since the flip is
		// made in the view block.
		EXPECT_EQ(object.g_localToWorld[0], (Float4{1, 5, 9, 13}));
		EXPECT_EQ(object.g_localToWorld[1], (Float4{2, 6, 10, 14}));
		EXPECT_EQ(object.g_localToWorld[3], (Float4{4, 8, 12, 16}));
	}

	TEST(Renderer3DConstants, BlockSizesAndOffsets)
	{
		// Each block is a multiple of 16 bytes, the size of one four-float shader vector.
		EXPECT_EQ(sizeof(VSPerView), 64u);
		EXPECT_EQ(sizeof(VSPerObject), 64u);
		EXPECT_EQ(sizeof(VSPerMaterial), 16u);
		EXPECT_EQ(sizeof(PSPerFrame), 48u);
		EXPECT_EQ(sizeof(PSPerView), 16u);
		EXPECT_EQ(sizeof(PSPerMaterial), 64u);
		EXPECT_EQ(offsetof(PSPerFrame, g_gloablAmbientColor), 0u);
		EXPECT_EQ(offsetof(PSPerFrame, g_sunColor), 16u);
		EXPECT_EQ(offsetof(PSPerFrame, g_sunDirection), 32u);
		EXPECT_EQ(offsetof(PSPerMaterial, g_amibientColor), 0u);
		// The flag fills the fourth float's place behind a three-float colour, as the shininess
		// does at 32 + 12 = 44.
		EXPECT_EQ(offsetof(PSPerMaterial, g_hasTexture), 12u);
		EXPECT_EQ(offsetof(PSPerMaterial, g_diffuseColor), 16u);
		EXPECT_EQ(offsetof(PSPerMaterial, g_specularColor), 32u);
		EXPECT_EQ(offsetof(PSPerMaterial, g_shininess), 44u);
		// This colour ends at byte 60, so four more bytes are needed to reach the block size of
		// 64.
		EXPECT_EQ(offsetof(PSPerMaterial, g_emissionColor), 48u);
	}

	TEST(Renderer3DConstants, InitialBlocks)
	{
		const PSPerFrame frame;
		EXPECT_EQ(frame.g_gloablAmbientColor, (Float3{0.5f, 0.5f, 0.5f}));
		EXPECT_EQ(frame.g_sunColor, (Float3{1, 1, 1}));
		const Float3 d = frame.g_sunDirection;
		// A squared length of 1 shows that the direction is already normalized.
		EXPECT_NEAR(d.x * d.x + d.y * d.y + d.z * d.z, 1.0f, 1e-6f);
		EXPECT_NEAR(d.x / d.z, -0.5f, 1e-6f);
		EXPECT_EQ(frame.padding0, 0.0f);
		const PSPerMaterial material;
		EXPECT_EQ(material.g_shininess, 128.0f);
		EXPECT_EQ(material.g_hasTexture, 0u);
		EXPECT_EQ(VSPerMaterial{}.g_uvTransform, (Float4{1, 1, 0, 0}));
	}

	TEST(Renderer3DConstants, MaterialNarrowsEveryFieldAndWritesPaddingZero)
	{
		PhongMaterial m;
		// The alphas of the ambient, specular and emission colours have no place in the block and
		// are dropped. Only the diffuse colour keeps its alpha, 0.7.
		m.ambientColor = ColorF{0.1, 0.2, 0.3, 0.9};
		m.diffuseColor = ColorF{0.4, 0.5, 0.6, 0.7};
		m.specularColor = ColorF{0.7, 0.8, 0.9, 0.1};
		m.emissionColor = ColorF{0.25, 0.5, 0.75, 0.3};
		m.shininess = 12.5;
		m.hasTexture = true;
		const PSPerMaterial p = ToPSPerMaterial(m);
		EXPECT_EQ(p.g_amibientColor, (Float3{0.1f, 0.2f, 0.3f}));
		EXPECT_EQ(p.g_diffuseColor, (Float4{0.4f, 0.5f, 0.6f, 0.7f}));
		EXPECT_EQ(p.g_specularColor, (Float3{0.7f, 0.8f, 0.9f}));
		EXPECT_EQ(p.g_emissionColor, (Float3{0.25f, 0.5f, 0.75f}));
		EXPECT_EQ(p.g_shininess, 12.5f);
		EXPECT_EQ(p.g_hasTexture, 1u);
		EXPECT_EQ(p.padding0, 0.0f);
		m.hasTexture = false;
		EXPECT_EQ(ToPSPerMaterial(m).g_hasTexture, 0u);
	}

	TEST(Mat4x4, PerspectiveReversesDepth)
	{
		// The arguments are the vertical angle in radians, the aspect ratio, and the near and far
		// distances. Near maps to depth 1 and far to 0.
		const Mat4x4 proj = Mat4x4::PerspectiveFov(1.0, 4.0 / 3.0, 0.5, 100.0);
		EXPECT_NEAR(Depth(proj, Float3{0, 0, 0.5f}), 1.0f, 1e-6f);
		EXPECT_NEAR(Depth(proj, Float3{0, 0, 100.0f}), 0.0f, 1e-6f);
		// Nearer is larger, as the greater-or-equal test wants.
		EXPECT_GT(Depth(proj, Float3{0, 0, 2}), Depth(proj, Float3{0, 0, 3}));
		// The vertical field of view spans clip y from -w to w.
		const Float4 top = proj.transform(Float4{0, static_cast<float>(std::tan(0.5) * 10.0), 10, 1});
		// Half of the angle 1.0 is 0.5, so at distance 10 the upper edge is at y = 10 tan(0.5),
		// about 5.46, where y equals w.
		EXPECT_NEAR(top.y / top.w, 1.0f, 1e-5f);
	}

	TEST(Mat4x4, LookAtPutsTheFocusAheadAndKeepsUpUp)
	{
		const Mat4x4 view = Mat4x4::LookAt(Vec3{3, 4, -5}, Vec3{0, 0, 0});
		const Float4 focus = view.transform(Float4{0, 0, 0, 1});
		EXPECT_NEAR(focus.x, 0.0f, 1e-5f);
		EXPECT_NEAR(focus.y, 0.0f, 1e-5f);
		// The focus lies on the view's +z axis at its distance from the eye: the root of 9 + 16 +
		// 25 = 50.
		EXPECT_NEAR(focus.z, std::sqrt(50.0f), 1e-5f);
		// A point above the focus is above it in view space; one to the camera's right (in a left-handed world,
		// +x seen from -z) is at positive x.
		EXPECT_GT(view.transform(Float4{0, 1, 0, 1}).y, 0.0f);
		const Mat4x4 front = Mat4x4::LookAt(Vec3{0, 0, -5}, Vec3{0, 0, 0});
		EXPECT_GT(front.transform(Float4{1, 0, 0, 1}).x, 0.0f);
	}

	TEST(Mat4x4, ProductAppliesTheLeftMatrixFirst)
	{
		// Scaling first takes (1, 1, 1) to (2, 2, 2), and the move makes it (3, 2, 2). The other
		// order would give (4, 2, 2).
		const Mat4x4 m = Mat4x4::Scale(Float3{2, 2, 2}) * Mat4x4::Translate(Float3{1, 0, 0});
		EXPECT_EQ(m.transform(Float4{1, 1, 1, 1}), (Float4{3, 2, 2, 1}));
		// A quarter turn takes +x to -z, which fixes the sense of rotation.
		const Float4 r = Mat4x4::RotateY(1.5707963267948966).transform(Float4{1, 0, 0, 1});
		EXPECT_NEAR(r.z, -1.0f, 1e-6f);
	}
}
