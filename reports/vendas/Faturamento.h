#pragma once
// The billing reports, page reports on the band engine each built for one preview from a copy of
// the screen's choices; the screens take no keys of their own.
// - "Faturamento por Período": the receivable invoices of a period summed by day or by month, for
//   one client, every establishment of its CNPJ root, or everyone; cancelled invoices never count.
// - "Rel Faturamento Mensal/Ano (Fatura)": each branch's freight month by month in a year, every
//   bill counted, by the Sigla of the branch that entered it.
// - "Ranking - Faturamento por Cliente": the clients of a period by what was invoiced to them,
//   with their shares of the period's net result and the running sums.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <QVariantMap>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::reports {

class CampoDoCliente;
class FonteDoRelatorio;

struct EscolhasDoFaturamento {
    QString cliente;            // the field's text, trimmed; empty (no digits) for every client
    QDate inicio, fim;
    bool agrupar = true;        // by the CNPJ root
    QString tipo = QStringLiteral("ANALITICO");
    bool analitico() const { return tipo == QLatin1String("ANALITICO"); }
    bool temCliente() const;    // the field holds digits
};

// The layout "Relatório de Faturamento por Período": A4 portrait; the sums cleared before each
// pass, so a print from the preview repeats the figures.
class TQuickReport_FaturamentoPorPeriodo {
public:
    TQuickReport_FaturamentoPorPeriodo(const data::DataPacket &linhas, const EscolhasDoFaturamento &e, const QDateTime &agora);
    print::Report QuickRep;
    // "Emissão" of a row: day/month/year without leading zeros, or month/year.
    static QString emissao(int dia, int mes, int ano, bool analitico);

private:
    data::DataPacket m_linhas;
    EscolhasDoFaturamento m_escolhas;
    std::unique_ptr<print::PacketRowSource> m_fonte;
    double m_somas[4] = {};
};

class TForm_FaturamentoPorPeriodo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_FaturamentoPorPeriodo(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_FaturamentoPorPeriodo() override;

    QDateEdit *DateEdit_DataInicial, *DateEdit_DataFinal;
    CampoDoCliente *Cliente;   // MaskEdit_Pesquisar and BitBtn_Pesquisar
    QCheckBox *CheckBox_Agrupar;
    QComboBox *ComboBox_Tipo;

    void Imprimir() override;
    FonteDoRelatorio &fonte() { return *m_fonte; }
    // The last layout previewed.
    const print::PageDocument &ultimasPaginas() const { return m_paginas; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    print::PageDocument m_paginas;
};

// The layout "FATURAMENTO MENSAL DO ANO DE ..." on Letter landscape: a null month prints empty and
// counts 0 in the line total; the month sums cleared before each pass.
class TForm_RelFaturamentoMensalAnoQrepor {
public:
    TForm_RelFaturamentoMensalAnoQrepor(const data::DataPacket &linhas, int ano, const QDateTime &agora);
    print::Report QuickRep_Mensal;

private:
    data::DataPacket m_linhas;
    std::unique_ptr<print::PacketRowSource> m_fonte;
    double m_somas[12] = {};
};

class TForm_RelFaturamentoMensalAno : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelFaturamentoMensalAno(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelFaturamentoMensalAno() override;

    QSpinBox *SpinEdit_Ano;
    void Imprimir() override;
    FonteDoRelatorio &fonte() { return *m_fonte; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
};

// The ranking's computed columns, written into the fetched rows only: the rows ordered by
// descending invoiced value (ties by name), each with its rank, its share of the period's net
// result `total` (4 decimals), the running net sum (2) and its share (5), rounded half to even.
// A net result of 0 stops the pass at once: every row keeps 0 in the four columns.
void classificaOsClientes(data::DataPacket &linhas, double total);

// The layout of the ranking on A4 portrait, the rows in their ranking order.
class TQuickReport_RankingFaturamentoPorCliente {
public:
    TQuickReport_RankingFaturamentoPorCliente(const data::DataPacket &linhas, const QDate &inicio, const QDate &fim, const QDateTime &agora);
    print::Report QuickRep;

private:
    data::DataPacket m_linhas;
    std::unique_ptr<print::PacketRowSource> m_fonte;
};

class TForm_RankingFaturamentoPorCliente : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RankingFaturamentoPorCliente(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RankingFaturamentoPorCliente() override;

    QDateEdit *DateEdit_DataInicial, *DateEdit_DataFinal;
    QComboBox *ComboBox_Empresa;
    QLineEdit *MaskEdit_Pesquisar;   // "Vendedor": only part of the repeat check
    QPushButton *BitBtn_Pesquisar;   // no action

    void Imprimir() override;
    // The ranked rows of the last query, reused while the choices stay.
    const data::DataPacket &linhas() const { return m_linhas; }
    int consultas() const { return m_consultas; }

private:
    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    QStringList m_escolhas;   // both dates, the branch item, the "Vendedor" text of the last query
    data::DataPacket m_linhas;
    bool m_aberto = false;
    double m_total = 0;
    int m_consultas = 0;
};

} // namespace cv::reports
