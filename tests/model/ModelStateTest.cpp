#include "model/ModelState.h"

#include <gtest/gtest.h>

TEST(ModelStateTest, StartsWithZerosAndEmptyTexts)
{
    EXPECT_EQ(ModelState.ChemicalType, 0);
    EXPECT_EQ(ModelState.SaveCount, 0);
    EXPECT_TRUE(ModelState.VersionText.empty());
    EXPECT_EQ(ModelState.ZValues[1][2], 0.0);
    EXPECT_EQ(ModelState.GValues[15], 0.0f);
    EXPECT_EQ(sizeof(ModelState.PartitionCoefficientsLPerKg) / sizeof(float), 7u * 3u);
}
