#pragma once
// The sales reports, each laid out from a copy of its screen's choices so none depends on the
// screen staying open; the screens take no keys of their own.
// - "Vendas Diária por Vendedor": the freight each seller sold, the seller being the link of the
//   bill's payer at the bill's branch; one line per bill or per seller's moment, as page reports
//   on A4 landscape, or the rows as the workbook "Vendedores.xlsx".
// - "Mapa de Manuteção de Clientes": a seller's clients month by month in a year, drawn on boxed
//   cells, to see who stopped shipping.

#include "platform/data/DataPacket.h"
#include "platform/print/PageModel.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

// The sales layouts were placed in report pixels, 96 an inch.
constexpr double px(double pixels) { return pixels * 25.4 / 96.0; }

// The choices of the sales per seller as the layouts print them.
struct EscolhasDasVendas {
    QString filial = QStringLiteral("TODAS");     // the branch item
    QString tipo = QString::fromUtf8("Sintético");
    QDate inicio, fim;
    QString vendedor = QStringLiteral("TODOS");   // the seller item
    QStringList series;                           // checked
    bool analitico() const { return tipo == QString::fromUtf8("Analítico"); }
    // "( 'UNI', 'CTE' )", as the second title line shows the checked series
    QString listaDasSeries() const;
};

// The company block of the session and the site in the footer.
struct EmpresaDoRelatorio {
    QString razaoSocial, endereco, cidade, site;
    static EmpresaDoRelatorio daSessao();
    // The block at the left of a heading: the three lines from the top, `linha` apart.
    QList<print::ReportItem> bloco(double largura, double linha, const print::FontSpec &primeira, const print::FontSpec &outras) const;
};

// A text column cut at its box, as the layouts' fixed-width fields print: a memo that
// `preencheColunasDeTexto` fills with the row's value before each line prints.
print::ReportItem colunaDeTexto(const QString &campo, const QRectF &mm, const print::FontSpec &fonte);
void preencheColunasDeTexto(print::Band &b, const print::RowSource &linha);

// "Impresso em" with the report's clock and "Página" below it, ending at `largura`.
QList<print::ReportItem> impressoEPagina(double largura, double linha, const print::FontSpec &fonte);

// The two layouts "Relatório de Analise de Vendas" on A4 landscape, positions in report pixels
// (96 an inch): groups branch, seller and, per bill, day, each footer adding into the next level
// and clearing its sums, so a print from the preview repeats the figures.
class LayoutDasVendas {
public:
    LayoutDasVendas(const data::DataPacket &linhas, const EscolhasDasVendas &e, const EmpresaDoRelatorio &empresa, const QDateTime &agora);
    virtual ~LayoutDasVendas();
    print::Report QuickRep_Relatorio;

private:
    data::DataPacket m_linhas;
    std::unique_ptr<print::PacketRowSource> m_fonte;
    int m_niveis;            // footers inside the total: day (per bill), seller, branch
    double m_somas[4][5] = {};
};

class TForm_VendasPorVendedorRel : public LayoutDasVendas {
public:
    using LayoutDasVendas::LayoutDasVendas;
};
class TForm_VendasPorVendedorRelSin : public LayoutDasVendas {
public:
    using LayoutDasVendas::LayoutDasVendas;
};

class TForm_VendasPorVendedor : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_VendasPorVendedor(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_VendasPorVendedor() override;

    QComboBox *ComboBox_Empresa, *ComboBox_Quebra, *ComboBox_Vendedor;
    QDateEdit *RzDateTimeEdit_Inicio, *RzDateTimeEdit_Fim;
    QListWidget *CheckListBox_Serie;
    QCheckBox *CheckBox_Todos, *CheckBox_SemVendedor;
    QPushButton *BitBtn_Excel;

    void Imprimir() override;
    // "Gerar Planilha Excel": the file written, empty when none was.
    QString GerarPlanilha();
    FonteDoRelatorio &fonte() { return *m_fonte; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The rows of the current choices; nullopt after the message of nothing checked or found.
    bool consulta(EscolhasDasVendas &e, data::DataPacket &linhas);
    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
};

// The map's pages: A4 landscape in centimetres, the heading cells once at the start, a new page
// when fewer than 20 lines remain, "PAG. n/total" on every page; `agora` the server's clock.
print::PageDocument paginasDoMapaDeClientes(const data::DataPacket &linhas, const QDateTime &agora);

class TForm_ManutencaoClientes : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_ManutencaoClientes(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_ManutencaoClientes() override;

    QComboBox *ComboBox_Filial, *ComboBox_Vendedor;
    QLineEdit *cxMaskEdit_Ano;

    void Imprimir() override;
    FonteDoRelatorio &fonte() { return *m_fonte; }
    const print::PageDocument &ultimasPaginas() const { return m_paginas; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void preencheVendedores();
    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    print::PageDocument m_paginas;
};

} // namespace cv::reports
