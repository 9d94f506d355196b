#pragma once
// The Contmatic accounting files, a line per bill of a branch's period: "Integração Contabilidade
// (CONTMATIC) Versão 1.0" writes the master record "R1" of 595 characters (ICMS that a hidden
// percentage can gross up, the discount, the payer's registration data and the sender city's DIPAM
// code, and the cities without one on its second page); "... - Versão 2" writes the 320-character
// record with whole-currency amounts and the sender's data. Panel screens of the export frame,
// opened by the menu rights Form_ImportarCTRCLonverde and Form_ImportarContimatic2; they only read.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

class QPlainTextEdit;

namespace cv::exports::contmatic {

struct ConhecimentoContmatic {
    QDate emissao;
    QString serie, conhecimento, classeCfop, cfop, situacao, especie, observacaoSt, dipam;
    QString cnpjDestinatario, cnpjRemetente, inscricao, razaoSocial, uf, cidade;   // the payer's (R1) or the sender's (the second file)
    double valorDaNota = 0, freteTotal = 0, base = 0, aliquota = 0, icms = 0, desconto = 0;
};

// The record "R1" at percentage `p` (100: the stored freight and ICMS). The party of the record is
// the payer, its CNPJ included; a bill at rate 100 keeps its freight whatever `p` (no gross-up).
QString registroR1(const ConhecimentoContmatic &b, double p, bool jlm);
// The 320-character record of the second file.
QString registroContmatic2(const ConhecimentoContmatic &b);
// The 237-character line of the older Folhamatic file "CTRC.S" (the second file's bills).
QString registroCtrcS(const ConhecimentoContmatic &b);

class TForm_ImportarCTRCLonverde : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ImportarCTRCLonverde(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    QPlainTextEdit *Memo_Erro = nullptr;
    QPushButton *dxBarButton_ImprimirLayOut = nullptr;
    data::ClientDataSet *ClientDataSet_Arquivo = nullptr;
    void gera() override;
};

class TForm_ImportarContimatic2 : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ImportarContimatic2(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_Arquivo = nullptr;
    void gera() override;
};

// "Integração Contabilidade (FOLHAMATIC) ": the older movement file, a line per bill of the second
// Contmatic file's selection, opened by the menu right Form_ImportarFolhamatic.
class TForm_ImportarFolhamatic : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ImportarFolhamatic(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_Arquivo = nullptr;
    void gera() override;
};

void registraTelasContmatic();

}  // namespace cv::exports::contmatic
