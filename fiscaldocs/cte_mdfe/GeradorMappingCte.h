#pragma once
// Writes the CT-e mapping file ("MappingCte.txt") of one layout from its official schemas, so
// the shipped files can be made again and checked against the schemas they came from.
//
// Field names are the element (or attribute) name, "_" and its number: depth first from
// infCte = 1, an element's attributes right after it, every element and attribute once, the
// alternatives of a choice in schema order, named types expanded where used. The modal parts
// go on from the batch's last number and the DACTE part from the modal parts' last, so one
// name means one node in the whole file. Nodes above infCte keep their bare names (the batch's
// idLote and versao).
#include <QString>
#include <QStringList>

namespace cv::fiscal {

// The layouts with a mapping file: "1.03", "1.04", "2.00".
const QStringList &VersoesDoMappingCte();

// The whole file for `versao`, read from `pastaEsquemas` (the folder of that layout's
// schemas). Raises EfdException when a schema or a type it names is missing.
QString GerarMappingCte(const QString &pastaEsquemas, const QString &versao);

}  // namespace cv::fiscal
