#pragma once
// The two dot-matrix printouts of billing by delivery list, over plain rows: the summary of one
// list for the client (66 x 132 at 17 cpi, 48 bills a page) and the listing of every selected
// list (55 lines). A bill whose occurrence through the list is the carrier's ("TRANSPORTE") is a
// re-delivery not charged.

#include "platform/print/TextJob.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace cv::billing::relacao {

struct Endereco {
    QString tipo, endereco, numero, bairro, cidade, uf, cep;
};

// The branch of the heading (ClientDataSet_Filial).
struct FilialDoCabecalho {
    QString razaoSocial, cnpj, inscricao;
    Endereco endereco;
};

struct ClienteDaRelacao {
    QString cnpj, razaoSocial, inscricao;
    Endereco endereco;
};

// The list and its driver (ClientDataSet_REImpressao).
struct RelacaoImpressa {
    QString numero, placa, motorista, nomeDoMotorista;
    QDateTime emissao;
    Endereco doMotorista;
};

struct ConhecimentoDaRelacao {
    QString destinatario, conhecimento;
    QDateTime emissao;
    double volumes = 0, peso = 0, valorDaNota = 0, frete = 0;
    bool temOcorrencia = false;       // an occurrence was posted for it through the list
    QString ocorrencia, responsavel;  // its description and responsible party, when found
    bool naoCobrado() const { return responsavel.trimmed() == QLatin1String("TRANSPORTE"); }
};

// One row of the screen's grid with the bills of that list.
struct RelacaoDaListagem {
    QString numero;
    int notas = 0, entregas = 0;
    QList<ConhecimentoDaRelacao> conhecimentos;
};

print::TextSettings folhaDoResumo(bool preview, const QString &numero);
// `etapa` receives the step counter: 1 at the start, 2 with the list read, 3 at each heading,
// plus one per bill, 4 at the totals.
void imprimeResumo(print::TextJob &job, const FilialDoCabecalho &filial, const ClienteDaRelacao &cliente,
                   const RelacaoImpressa &re, const QList<ConhecimentoDaRelacao> &conhecimentos, int entregas,
                   bool imprimeFrete, const std::function<void(int)> &etapa = {});

print::TextSettings folhaDaListagem(const QString &razaoDoCliente);
void imprimeListagem(print::TextJob &job, const FilialDoCabecalho &filial, const QString &cnpjDoCliente,
                     const QString &razaoDoCliente, const QList<RelacaoDaListagem> &relacoes, bool imprimeFrete);

} // namespace cv::billing::relacao
