#pragma once
// A data packet as an XML file: the form a client dataset saves to disk and a peer installation
// loads again. The file travels between carriers, so this form is fixed; change nothing in it
// without reading old files too.
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <DATAPACKET>
//     <METADATA>
//       <FIELDS>
//         <FIELD attrname="Filial" fieldtype="string" WIDTH="2" SUBTYPE="FixedChar"/>
//         <FIELD attrname="Peso" fieldtype="r8"/>
//         <FIELD attrname="Itens" fieldtype="nested">
//           <FIELDS> ... </FIELDS>
//         </FIELD>
//       </FIELDS>
//     </METADATA>
//     <ROWDATA>
//       <ROW Filial="01" Peso="12.5">
//         <Itens><ROW .../><ROW .../></Itens>
//       </ROW>
//     </ROWDATA>
//   </DATAPACKET>
//
// Field types (fieldtype, and SUBTYPE where one fieldtype carries several of ours):
//   String "string" WIDTH; FixedChar "string" WIDTH SUBTYPE="FixedChar"; Memo "text"; Blob
//   "bytes"; Integer "i4", or "i2" for an Integer of size 2 (a small integer); LargeInt "i8";
//   AutoInc "i4" SUBTYPE="AutoInc"; Float "r8"; Currency "r8" SUBTYPE="Currency"; Decimal "r8"
//   SUBTYPE="Decimal" WIDTH DECIMALS; Boolean "boolean"; Date "date"; Time "time"; DateTime
//   "SQLdateTime"; Nested "nested".
//   required="true", key="true" and readonly="true" mark those flags.
// Values: a null is an absent attribute; text as it is (the XML escapes it, line breaks as
//   character references); numbers with "." and no grouping, reals in their shortest exact
//   form; booleans "TRUE"/"FALSE"; dates "yyyy-MM-dd", times "HH:mm:ss.zzz", date-times
//   "yyyy-MM-ddTHH:mm:ss.zzz" (wall clock, no zone); bytes in hexadecimal.
// Nested rows: inside their parent ROW, one element named after the nested field holding a ROW
//   per detail row; a parent without detail rows has no such element.
// The file is UTF-8; the reader takes any encoding the declaration names.

#include "platform/data/DataPacket.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace cv::data {

// A file that is no data packet of this form, or over the bound; `what()` says why.
class DataPacketXmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr qint64 DataPacketXmlMaxBytes = 64 * 1024 * 1024;

QByteArray writeDataPacketXml(const DataPacket &packet);
// Reads without network, DTD or entities: a document type declaration is refused outright.
DataPacket readDataPacketXml(const QByteArray &xml, qint64 maxBytes = DataPacketXmlMaxBytes);

// The file forms; the file is written whole or left as it was, and read only when its size is
// within the bound. Throw DataPacketXmlError.
void saveDataPacketXml(const DataPacket &packet, const QString &fileName);
DataPacket loadDataPacketXml(const QString &fileName, qint64 maxBytes = DataPacketXmlMaxBytes);

// The first column of `expected` that `fields` lacks or holds with another type or size, named
// "Nested.Field" for deeper levels as ProviderDef::servedShape names them; empty when each is
// there. Further columns are allowed.
QString dataPacketShapeMismatch(const QList<FieldDef> &fields, const QList<FieldDef> &expected);

} // namespace cv::data
