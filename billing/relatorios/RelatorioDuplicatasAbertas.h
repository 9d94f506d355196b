#pragma once
// The three open duplicatas screens, one report (DuplicatasAbertas.h) through
// DataSetProvider_Geral of the finance server: all open duplicatas (optionally due up to a date),
// those due in a period, and one client's in a period under its address block. Menu rights
// Form_RelatorioDuplicatasAbertas, Form_RelatorioDuplicatasAbertasNoPeriodo and
// Form_RelatorioDuplicatasAbertasNoPeriodoCliente.

#include "billing/relatorios/DuplicatasAbertas.h"
#include "shell/MolduraDosRelatorios.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing::relatorios {

class CampoDoCliente;

// "TODOS OS PORTADORES" then each account's code, two blanks and its description.
void preenchePortadores(QComboBox *combo, remote::ConnectionBroker *broker);
// The chosen bearer's code; empty for all.
QString portadorEscolhido(const QComboBox *combo);

class TelaDasDuplicatasAbertas : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    data::ClientDataSet *ClientDataSet_Duplicata;
    void Imprimir() override;
    virtual CriteriosDasAbertas criterios_() const = 0;

protected:
    TelaDasDuplicatasAbertas(const QString &nome, const QString &legenda, remote::ConnectionBroker *broker, QWidget *parent);
    remote::ConnectionBroker *m_broker;
    // the client block of the third screen, read before drawing
    virtual ClienteDoRelatorio cliente() { return {}; }
    virtual QString mensagemVazia() const { return QString::fromUtf8("Não há Faturas Emitidas para este período"); }
};

class TForm_RelatorioDuplicatasAbertas : public TelaDasDuplicatasAbertas {
    Q_OBJECT
public:
    explicit TForm_RelatorioDuplicatasAbertas(remote::ConnectionBroker *broker = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateEdit_Vencimento;
    QCheckBox *CheckBox_Data;
    QComboBox *ComboBox_Portador, *ComboBox_Ordem;
    CriteriosDasAbertas criterios_() const override;
};

class TForm_RelatorioDuplicatasAbertasNoPeriodo : public TelaDasDuplicatasAbertas {
    Q_OBJECT
public:
    explicit TForm_RelatorioDuplicatasAbertasNoPeriodo(remote::ConnectionBroker *broker = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateEdit_VencimentoDe, *DateEdit_VencimentoAte;
    QCheckBox *CheckBox_Data;
    QComboBox *ComboBox_Portador, *ComboBox_Ordem;
    CriteriosDasAbertas criterios_() const override;
};

class TForm_RelatorioDuplicatasAbertasNoPeriodoCliente : public TelaDasDuplicatasAbertas {
    Q_OBJECT
public:
    explicit TForm_RelatorioDuplicatasAbertasNoPeriodoCliente(remote::ConnectionBroker *broker = nullptr, QWidget *parent = nullptr);
    CampoDoCliente *Cliente;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    data::ClientDataSet *ClientDataSet_Contato, *ClientDataSet_ClienteEndereco;
    CriteriosDasAbertas criterios_() const override;

protected:
    ClienteDoRelatorio cliente() override;
    QString mensagemVazia() const override { return QString::fromUtf8("Não há Fatura Aberta no Período para este Cliente"); }
};

} // namespace cv::billing::relatorios
