#include "platform/print/Report.h"
#include "platform/print/PageRender.h"
#include "platform/print/RowSource.h"
#include "platform/data/DataPacket.h"

#include <gtest/gtest.h>

using namespace cv::print;
using cv::data::DataPacket;
using cv::data::FieldDef;
using cv::data::FieldType;
