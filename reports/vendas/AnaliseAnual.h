#pragma once
// The yearly sales analysis: each payer's freight month by month in a quarter, a semester or the
// year, grouped by issuing branch in one of five orders, or the year grouped by the payer's
// seller. Eight datasets, one per period, each keeping its last rows, order and value filter;
// eight layouts of one family declared by a table; after the annual preview the workbook
// "Planilhas/CT-e/AnaliseAnualVendas.xlsx".

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "reports/vendas/Vendas.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

// The screen's selection as the layouts print it.
struct EscolhasDaAnalise {
    QString empresa = QStringLiteral("TODAS"), quebra, serie = QStringLiteral("UNI"), periodo, subPeriodo, ano;
    QString inicio = QStringLiteral("0,00"), fim;   // the bounds as their fields show them
    QString cifFob = QStringLiteral("TODOS");
    bool todosOsClientes = true;
    QString cliente;   // the chosen payer's name
    bool todosOsVendedores = true;
    QString vendedor;  // the seller item
};

enum class ColunasDaAnalise { Anual, Semestre, Trimestre };

// A member of the family: what differs from one layout to another.
struct MembroDaAnalise {
    const char *periodo;      // the server's period ("Trimestre1" ... "Vendedor")
    const char *instancia;    // the layout's name
    const char *titulo;       // the title line
    const char *relatorio;    // the report title
    bool porVendedor;
    ColunasDaAnalise colunas;
    int primeiroMes, ultimoMes;
    bool novembroCerto;       // "NOVEMBRO"; the others read "NOVEBRO"
};
const MembroDaAnalise &membroDaAnalise(int indice);   // 0..7, in the order of the datasets
inline constexpr int MembrosDaAnalise = 8;

// A layout of the family on A4 landscape: the 80-pixel heading on every page, groups by branch
// (or seller), "TOTAL FILIAL" footers and "TOTAL GERAL", each sum cleared once printed.
class LayoutDaAnalise {
public:
    LayoutDaAnalise(const MembroDaAnalise &membro, const data::DataPacket &linhas, const EscolhasDaAnalise &e, const EmpresaDoRelatorio &empresa,
                    const QDateTime &agora);
    virtual ~LayoutDaAnalise();
    print::Report QuickRep_Relatorio;

private:
    data::DataPacket m_linhas;
    std::unique_ptr<print::PacketRowSource> m_fonte;
    QList<QString> m_campos;          // the money fields, TotGeral last
    QList<double> m_filial, m_geral;  // the group's sums and the report's
    QString m_ultimaFilial, m_ultimaSigla;
};

#define CV_MEMBRO_DA_ANALISE(nome)                                                                                         \
    class nome : public LayoutDaAnalise {                                                                                  \
    public:                                                                                                                \
        using LayoutDaAnalise::LayoutDaAnalise;                                                                            \
    };
CV_MEMBRO_DA_ANALISE(TForm_RelSimplesAnaliseTrimestral1)
CV_MEMBRO_DA_ANALISE(TForm_RelSimplesAnaliseTrimestral2)
CV_MEMBRO_DA_ANALISE(TForm_RelSimplesAnaliseTrimestral3)
CV_MEMBRO_DA_ANALISE(TForm_RelSimplesAnaliseTrimestral4)
CV_MEMBRO_DA_ANALISE(TForm_RelSimplesAnaliseSemestral1)
CV_MEMBRO_DA_ANALISE(TForm_RelSimplesAnaliseSemestral)
CV_MEMBRO_DA_ANALISE(TForm_RelSimplesAnaliseAnual)
CV_MEMBRO_DA_ANALISE(TForm_VendedorAnaliseAnual)
#undef CV_MEMBRO_DA_ANALISE

// The orders of "Tipo de Relatório", by position.
inline const char *const OrdensDaAnalise[] = {"Simples (Ordem de CNPJ/CPF do Cliente)", "Simples (Ordem de Razão Social do Cliente)",
                                              "Simples (Ordem de Cidade/UF do Cliente)", "Simples (Ordem de UF do Cliente)",
                                              "Simples (Ordem Valor de Venda)", "Por Vendedor"};
// Sorts the rows by an order ("FilialLancamento;RazaoSocial"), numbers as numbers, ties kept.
void ordenaAsLinhas(data::DataPacket &linhas, const QString &ordem);
// Keeps the rows whose TotGeral lies within the bounds (inclusive); a row without it goes.
void filtraPorValor(data::DataPacket &linhas, double minimo, double maximo);

class TForm_AnaliseAnualVendas : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_AnaliseAnualVendas(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_AnaliseAnualVendas() override;

    QComboBox *ComboBox_Empresa, *ComboBox_Quebra, *ComboBox_Situacao, *ComboBox_Periodo, *ComboBox_PeriodoVariado, *ComboBox_CifFob,
        *ComboBox_Vendedor;
    QLabel *Label_Qual;
    QSpinBox *RzSpinEdit_Ano;
    QDoubleSpinBox *RzNumericEdit_Inicio, *RzNumericEdit_Fim;
    QCheckBox *CheckBox_Cliente, *CheckBox_Base, *CheckBox_TodosOsVendedores;
    QLineEdit *MaskEdit_CnpjRem, *Edit_RazaoSocial;
    QPushButton *BitBtn_ClienteRem;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QProgressBar *ProgressBar1;
    // "Modelo do Realatório", shown for "Por Vendedor": no report reads its choice
    QGroupBox *RzPanel_Opcoes;
    // The payer look-up ("ConsultaClienteBasica"); tests replace it.
    std::function<QString()> consulta;

    void Imprimir() override;
    void DefineDatasDoPeriodo();
    // The dataset of the period and sub-period chosen now: 0..6, or -1 for "Escolha um Período".
    int dataSetDoPeriodo() const;
    const data::DataPacket &linhas(int dataSet) const { return m_linhas[size_t(dataSet)]; }
    QString ordem(int dataSet) const { return m_ordens[size_t(dataSet)]; }
    int consultas() const { return m_consultas; }
    // The workbook of the last annual print; empty when none was written.
    QString ultimaPlanilha() const { return m_planilha; }

private:
    void ComboBox_PeriodoChange();
    void ComboBox_QuebraChange();
    void CheckBox_ClienteClick();
    void mostraCliente(bool);
    EscolhasDaAnalise escolhas() const;
    void geraPlanilha(const data::DataPacket &linhas);

    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    std::array<data::DataPacket, MembrosDaAnalise> m_linhas;
    std::array<QString, MembrosDaAnalise> m_ordens;
    QList<QWidget *> m_doCliente;
    QString m_cnpj, m_razao;   // the payer read
    QString m_planilha;
    int m_consultas = 0;
};

} // namespace cv::reports
