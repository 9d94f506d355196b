#pragma once
// The layout dictionaries ("Conversor/NFeDataSets.xml") written from the official schemas: the
// parts and their schema paths, masters and layout ids come from a table of ours; each part's
// fields, their order, node kind, size, allowed values and required flag from the schema walk
// the CT-e and MDF-e mapping generators share.
#include <QString>
#include <QStringList>

namespace cv::fiscal::nfe {

// The layouts that have a dictionary ("1.10", "2.00", "3.10") and the templates folders each one
// ships in: one per manual version of the layout ("vm40" and "vm50" for 2.00).
QStringList VersoesDoDicionarioNFe();
QStringList PastasDoDicionarioNFe(const QString &versao);

// The dictionary text of a layout from the folder that holds its schemas (NFe_<layout>).
QString GerarDicionarioNFe(const QString &pastaEsquemas, const QString &versao);

// The part and schema path (relative to infNFe, "@" before an attribute) of every id of the
// layout's dictionary, as "PART:id=path"; for the checks of the ids against the schema.
QStringList CaminhosDosCamposNFe(const QString &pastaEsquemas, const QString &versao);

}  // namespace cv::fiscal::nfe
