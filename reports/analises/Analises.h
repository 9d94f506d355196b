#pragma once
// The four analyses printed on a character grid: what the trip manifests carried per branch and
// city, what one client sent and received per city, each manifest's result after the carrier's
// freight, taxes and discounts, and a branch's growth between two periods. Each screen fetches its
// rows through a report of the registry (kept while the choices stay the same) and lays its pages
// with TImpressao on drawPages, one column the width of "W" of Courier New at the screen's size and
// one line 4 mm. The layouts are free functions over the fetched rows so the pages can be checked
// without a screen. The screens take no keys of their own.

#include "platform/data/DataPacket.h"
#include "platform/print/PageModel.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QProgressBar;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::reports {

class CampoDoCliente;
class FonteDoRelatorio;

// The period and the server's clock every analysis page prints.
struct CabecalhoDaAnalise {
    QDate inicio, fim;
    QDateTime agora;
};

// Branch performance: rows of one or more branches; `siglas` by branch code.
print::PageDocument paginasDoDesempenhoPorFilial(const data::DataPacket &linhas, const QMap<QString, QString> &siglas,
                                                 const CabecalhoDaAnalise &c);

// Client by city: `cliente` is "CNPJ - name" as the header prints it.
print::PageDocument paginasDoClientePorCidade(const data::DataPacket &linhas, const QString &cliente, const CabecalhoDaAnalise &c);

struct EscolhasDoDemonstrativo {
    QString filial;          // the branch item, "01 - SPO"
    QString destino;         // the destination item; empty for "TODAS"
    bool agrupar = false;    // "Agrupar por destino", enabled and checked
    bool novaPagina = false; // "Criar nova página", enabled and checked
};
// The manifest's calculated fields, as the statement's rows carry them after `calculaDemonstrativo`.
void calculaDemonstrativo(data::DataPacket &linhas);
print::PageDocument paginasDoDemonstrativo(const data::DataPacket &linhas, const EscolhasDoDemonstrativo &e,
                                           const CabecalhoDaAnalise &c);

struct PeriodosDaMargem {
    QDate anteriorInicio, anteriorFim, atualInicio, atualFim;
    QDateTime agora;
};
// The two months of the gross margin from the server's date: the previous month and the current.
PeriodosDaMargem periodosDaMargem(const QDate &hoje);
// `filiais`: the branch items to print ("01 - SPO"), in order; a branch without rows is skipped.
print::PageDocument paginasDaMargemBruta(const data::DataPacket &linhas, const QStringList &filiais, const PeriodosDaMargem &p);

// The frame of the four screens: "Imprimir" (hint "Imprimir Relatório"), "Ajuda" with no action and
// "&Fechar" above the criteria; the period from the server's date; the progress bar; the rows.
class TelaDeAnalise : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    ~TelaDeAnalise() override;

    QProgressBar *ProgressBar1 = nullptr;
    FonteDoRelatorio &fonte() { return *m_fonte; }
    // The last pages previewed (tests, and a look at what went out).
    const print::PageDocument &ultimasPaginas() const { return m_paginas; }

    void Imprimir() override;

protected:
    TelaDeAnalise(const char *nome, const QString &legenda, remote::ConnectionBroker *licenca, QWidget *parent);
    void keyPressEvent(QKeyEvent *e) override;
    QDate dataDoServidor() const;
    // The report and its options for the current choices; false after a message when there is
    // nothing to ask.
    virtual bool opcoes(QString &relatorio, QVariantMap &valores) = 0;
    virtual QString semLinhas() const;
    // Adjusts the fetched rows once (calculated fields); the rows are then reused as they are.
    virtual void calcula(data::DataPacket &) {}
    virtual print::PageDocument pagina(const data::DataPacket &linhas, const QDateTime &agora) = 0;

    remote::ConnectionBroker *m_licenca;

private:
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    print::PageDocument m_paginas;
    data::DataPacket m_calculadas;
    int m_preparacoesCalculadas = -1;
};

class TForm_AnaliseDesempenhoFilial : public TelaDeAnalise {
    Q_OBJECT
public:
    explicit TForm_AnaliseDesempenhoFilial(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QComboBox *ComboBox_Filial;

protected:
    bool opcoes(QString &relatorio, QVariantMap &valores) override;
    QString semLinhas() const override;
    print::PageDocument pagina(const data::DataPacket &linhas, const QDateTime &agora) override;
};

class TForm_AnaliseDeClientePorCidade : public TelaDeAnalise {
    Q_OBJECT
public:
    explicit TForm_AnaliseDeClientePorCidade(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    CampoDoCliente *Cliente;   // MaskEdit_Pesquisar and BitBtn_Pesquisar

protected:
    bool opcoes(QString &relatorio, QVariantMap &valores) override;
    print::PageDocument pagina(const data::DataPacket &linhas, const QDateTime &agora) override;
};

class TForm_DemonstrativoFinanceiro : public TelaDeAnalise {
    Q_OBJECT
public:
    explicit TForm_DemonstrativoFinanceiro(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QComboBox *ComboBox_Filial, *ComboBox_Destino;
    QCheckBox *CheckBox_Agrupar, *CheckBox_NovaPagina;

protected:
    bool opcoes(QString &relatorio, QVariantMap &valores) override;
    void calcula(data::DataPacket &linhas) override { calculaDemonstrativo(linhas); }
    print::PageDocument pagina(const data::DataPacket &linhas, const QDateTime &agora) override;

private:
    void preencheDestinos();
    void habilita();
};

class TForm_MargemBrutaDesempenho : public TelaDeAnalise {
    Q_OBJECT
public:
    explicit TForm_MargemBrutaDesempenho(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateEdit_PeriodoAnteriorInicio, *DateEdit_PeriodoAnteriorFim, *DateEdit_PeriodoAtualInicio, *DateEdit_PeriodoAtualFim;
    QComboBox *ComboBox_Filial;

protected:
    bool opcoes(QString &relatorio, QVariantMap &valores) override;
    print::PageDocument pagina(const data::DataPacket &linhas, const QDateTime &agora) override;
};

} // namespace cv::reports
