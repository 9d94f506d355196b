#pragma once
// "Sintegra": the CTRC movement file, one 264-character line per invoice of each bill a branch
// issued in a period under one series (the bill's number, series, CFOP, date and freight with its
// ICMS, the sender's and receiver's tax data, the invoice with the bill's invoices' total). A
// panel screen of the export frame, opened by the menu right Form_MovimentoSintegra; it only
// reads. It does not use the state tax file's component.
#include "exports/frame/TelaDeExportacao.h"

#include <QDateTime>

namespace cv::tax::sintegra {

struct ParDoMovimento {
    QDateTime emissao;
    QString serie, conhecimento, cfop, classeCfop, cifFob, notaFiscal;
    QString cnpjRemetente, remInscricao, remUf, remCidade, cnpjDestinatario, desInscricao, desUf, desCidade;
    double valorTotalNota = 0, base = 0, aliquota = 0, icms = 0, freteTotal = 0;
};

// The line of a bill and invoice pair. Fields are filled, never cut: a longer value lengthens
// the line. Throws shell::ErroDeConversao for a bill number that is not a number.
QString linhaDoMovimento(const ParDoMovimento &p);
// A stored CNPJ ("99.999.999/9999-99") as its 14 digits, a CPF ("999.999.999-99") as its 11 digits
// then three blanks.
QString documentoDoMovimento(const QString &documento);

class TForm_MovimentoSintegra : public exports::frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_MovimentoSintegra(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});

    QLineEdit *Edit_Serie = nullptr;
    data::ClientDataSet *ClientDataSet_Arquivo = nullptr;

    void gera() override;
};

// "ValidaPR - Validador de Arquivo Governo Paraná": the file of a branch's printed CT-e of a period
// for the Paraná validator, checked after it is written. Opened by the menu right Form_ValidaPR;
// it only reads, and writes nothing without the installation's seven values.
class TForm_ValidaPR : public exports::frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ValidaPR(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});

    data::ClientDataSet *ClientDataSet_Conhecimentos = nullptr, *ClientDataSet_Notas = nullptr;

    void gera() override;
};

}  // namespace cv::tax::sintegra
