#pragma once
// The partner manifest file: the trip with every nested level as a data packet in XML form, the
// columns each level must carry (name, type, width) and the file's name. The export provider
// serves exactly this shape, the reception screen and ReceberManifestoXMLNovo refuse a file
// that lacks any of it.

#include "platform/data/DataPacket.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace cv::manifests {

// The provider that serves the trip for the file, and the statement the export screen opens it with.
inline constexpr auto ProviderDoArquivoDeManifesto = "DataSetProvider_VXML";
inline constexpr auto ViagemDoArquivoDeManifesto = "Select * from VIAGEM where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem";

// A level of the file: its nested field (empty for the trip), the nested fields above it from the
// trip down, the table its rows come from and go to, and its columns.
struct NivelDoArquivo {
    const char *campo;        // nested field name; "" for the trip itself
    QStringList caminho;      // nested fields from the trip down to this level, itself included
    const char *tabela;
    QList<data::FieldDef> colunas;
};

// Every level, parents before their children.
const QList<NivelDoArquivo> &niveisDoArquivo();
const NivelDoArquivo &nivelDoArquivo(const QString &campo);   // throws std::out_of_range

// The whole file's shape as ProviderDef::servedShape names it ("A.B.Campo" for deeper levels).
QList<data::FieldDef> formaDoArquivo();

// Empty when `arquivo` carries every column of the shape; otherwise the first column missing or
// of another type or width.
QString colunaQueFaltaNoArquivo(const data::DataPacket &arquivo);

// Every row of one level, wherever it lies in the tree, in the file's order; the level's
// fields (nested ones included) as the file has them.
data::DataPacket linhasDoNivel(const data::DataPacket &viagem, const QString &campo);

// ReceberManifestoXMLNovo's 22 arguments in their order: each level's rows as a packet, the
// session's branch, the receiving branch and the whole trip among them.
QVariantList argumentosDoRecebimento(const data::DataPacket &viagem, const QString &filialDaSessao,
                                     const QString &filialQueRecebe);

// "MA" + branch + destination + partner code + "-" + manifest + ".XML", each part trimmed.
QString nomeDoArquivoDeManifesto(const QString &filial, const QString &destino, const QString &parceiro,
                                 const QString &manifesto);
// The partner code of a file name: the third pair after "MA" of the name alone, whatever the
// folder; empty when the name is not of that form.
QString parceiroDoArquivoDeManifesto(const QString &caminho);

} // namespace cv::manifests
