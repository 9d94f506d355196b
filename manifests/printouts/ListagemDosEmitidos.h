#pragma once
// The two dot-matrix listings of the manifests issued in a period: what a branch sent and what
// was sent to the user's branch. The screens gather the rows and each manifest's figures; this
// lays them out on pages.

#include "manifests/printouts/MolduraDoManifesto.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace cv::manifests::printouts {

enum class ListagemDosEmitidos { DaFilial, ParaAFilial };

struct ManifestoDaListagem {
    QString filial, viagem, placa, serie, manifesto, destino;
    QDate emissao;
    double pesoCif = 0, pesoFob = 0, pesoTotal = 0;
    double freteCif = 0, freteFob = 0, freteTotal = 0;
    double valorDaMercadoria = 0;

    // One bill (or one group of bills of the same kind): "CIF" and "FOB" add to their columns,
    // anything else to the totals only.
    void soma(const QString &cifFob, double peso, double frete, double valorDaNota);
};

struct CabecalhoDosEmitidos {
    QString dataHora;          // the server's, as printed
    QString filialDaSessao;
    QString destino;           // the destination entry as shown
    QDate inicio, fim;
};

ConfiguracaoDaVia configuracaoDosEmitidos(ListagemDosEmitidos tipo);

// Writes every page into the open frame; `avanca` runs once per manifest printed.
void imprimeListagemDosEmitidos(MolduraDoManifesto &m, ListagemDosEmitidos tipo, const CabecalhoDosEmitidos &cabecalho,
                                const QList<ManifestoDaListagem> &linhas, const std::function<void()> &avanca = {});

} // namespace cv::manifests::printouts
