#pragma once
// "Listagem de Conferencia do Manifesto": what the loading and receiving teams check the goods
// against, one line per bill of a manifest. The 160-column text listing, kept apart from the
// widgets so the page layout can be tested alone.

#include "manifests/ConsultasDaConferencia.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::manifests {

// The manifest row's heading fields, as the screen shows them.
struct CabecalhoDaConferencia {
    QString razaoSocial, sigla;  // the session's company and branch
    QString manifesto, siglaOrigem, siglaDestino, emissao, previsaoDeChegada, motorista, placa;
};

struct ConhecimentoDaConferencia {
    QString filial, conhecimento, cifFob, remetente, destinatario, cidade, setor, grupo, notaFiscal;
    double peso = 0;
    double volumes = 0;
};

// Epson, 66 x 160, 20 cpi, six lines per inch.
void ajustaListagemDeConferencia(print::TextSettings &s, bool visualizar);

// Prints one manifest's listing into the open job: on its current page when it is the
// first listing of the job, else from a new page; pages numbered from 1.
void imprimeConferenciaDoManifesto(print::TextJob &job, const CabecalhoDaConferencia &cab,
                                   const QList<ConhecimentoDaConferencia> &conhecimentos, const QDateTime &emissao,
                                   bool primeiraDoRelatorio);

} // namespace cv::manifests
