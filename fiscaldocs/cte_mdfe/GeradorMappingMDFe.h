#pragma once
// Writes the MDF-e mapping file ("Mapping.txt" of layout 1.00) from the official schemas, so
// the shipped file can be made again and checked against the schemas it came from.
//
// Field names are the element (or attribute) name, "_" and its number, depth first, an
// element's attributes right after it, the alternatives of a choice in schema order, named
// types expanded where used:
// - the batch and the DAMDFE number from infMDFe = 1; the DAMDFE numbers its protocol again
//   from protMDFe = 1 (a name the document already took gets the element the numbering
//   restarted at: "versao_protMDFe_2"); nodes outside both keep their bare names (idLote, versao);
// - a modal part numbers from its root = 1 and puts the modal's name between the two
//   ("RNTRC_rodo_2"), so its names never meet the batch's.
// The signature is left out of every part (IgnoredXPaths): the signer writes it.
// The batch also names its alias section (FieldAliasesSection): the manifest sending screen's
// names, each with the XPath of the batch or road-modal field it sets, looked up first.
#include <QString>
#include <QStringList>

namespace cv::fiscal::mdfe {

// The whole file, read from `pastaEsquemas` (the MDF-e 1.00 schemas). Raises
// EfdMDFeArquivoNaoEncontradoException when a schema or a type it names is missing.
QString GerarMappingMDFe(const QString &pastaEsquemas);

// The field-name section of each configuration section of the file.
QString SecaoDeCamposMDFe(const QString &secao);
// The alias section of a configuration section.
QString SecaoDeApelidosMDFe(const QString &secao);

}  // namespace cv::fiscal::mdfe
