/*
 * Lists a period's receipts on the text printer, grouped by branch, with a total per branch and a
 * grand total. Imprimir first has SelecionaRelacaoDeRPA set the query on the server and load
 * ClientDataSet_Relatorio, unless the same choices are already loaded. If rows came back,
 * ImprimeRelacaoDeRPA copies them into a RelacaoDeRPA, sorts them by branch and opens the print
 * job. montaRelacaoDeRPA then lays out the pages through PaginaDaRelacao, which keeps the current
 * line and page number. The layout starts a new group whenever the branch changes, so it depends
 * on that sort.
 */
#include "contracts/rpa/RelatorioDeRPA.h"

#include "contracts/rpa/ConsultasDaImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/Diversos.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace cv::contracts::rpa {

namespace {

constexpr int kMargem = 8;
QString traco115() { return QString(115, QLatin1Char('-')); }

// The page's writer: columns from the left margin, the header on every page, body lines 9 to 62.
struct PaginaDaRelacao {
    print::TextJob &job;
    const RelacaoDeRPA &r;
    int pagina = 0, linha = 0;
    // Columns are counted from the margin: column 1 lands on printer column 9.
    void imprime(int l, int coluna, const QString &t, int estilo = 0) { job.print(l, coluna + kMargem, t, estilo); }
    void direita(int l, int coluna, const QString &t) { job.printRight(l, coluna + kMargem, t, print::RightEdge::EndsBefore); }
    void cabecalho()
    {
        // The opened job already stands on its first page, so only later headers feed a new one.
        if (pagina > 0)
            job.newPage();
        ++pagina;
        imprime(1, 1, r.agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        job.printCentered(1, 59 + kMargem, QStringLiteral("RELACAO DE RPA"));
        direita(1, 116, QStringLiteral("Pagina: ") + QString::number(pagina));
        job.printCentered(3, 59 + kMargem,
                          QStringLiteral("PERIODO DE ") + r.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" A ")
                              + r.fim.toString(QStringLiteral("dd/MM/yyyy")));
        imprime(5, 1, traco115());
        imprime(6, 1, QStringLiteral("RECIBO    TITULAR DA CONTA                                     DADOS DA CONTA                                      "));
        imprime(7, 1, QStringLiteral("          TITULAR DO RPA                                       VALOR DA PRESTACAO      DESCONTOS      VALOR LIQUIDO"));
        imprime(8, 1, traco115());
        linha = 9;
    }
    int restam() const { return 62 - linha + 1; }
};

} // namespace

void montaRelacaoDeRPA(print::TextJob &job, const RelacaoDeRPA &r)
{
    PaginaDaRelacao p{job, r};
    p.cabecalho();
    double totalGeral = 0;
    int i = 0;
    const QString dinheiro = QStringLiteral(",#0.00");
    while (i < r.linhas.size()) {
        const QString filial = r.linhas[i].filial;
        const QString linhaDaFilial = filial.trimmed() + QStringLiteral(" - ") + r.linhas[i].sigla.trimmed();
        if (p.restam() < 2)
            p.cabecalho();
        ++p.linha;
        p.imprime(p.linha++, 1, linhaDaFilial);
        double totalFilial = 0;
        // Compares the untrimmed branch with the group's first row. Rows of one branch that were
        // not adjacent would print as separate groups, each with its own total.
        for (; i < r.linhas.size() && r.linhas[i].filial == filial; ++i) {
            const LinhaDaRelacaoDeRPA &l = r.linhas[i];
            // a page full inside a branch: the header, then the branch line again
            if (p.restam() < 2) {
                p.cabecalho();
                p.imprime(p.linha++, 1, linhaDaFilial);
            }
            p.imprime(p.linha, 1, l.numeroDoRecibo);
            p.imprime(p.linha, 11, l.titularDaConta.left(55));
            p.imprime(p.linha, 64,
                      QStringLiteral("Banco:") + l.contaBanco.trimmed() + QStringLiteral(" Agencia:") + l.contaAgencia.trimmed()
                          + QStringLiteral(" Conta:") + l.contaNumero.trimmed() + QStringLiteral(" (") + l.contaTipo.trimmed()
                          + QLatin1Char(')'));
            ++p.linha;
            p.imprime(p.linha, 11, l.titular.left(55));
            p.imprime(p.linha, 32, l.nomeDoTitular.left(30));
            p.direita(p.linha, 82, text::formatFloat(dinheiro, l.valorBruto));
            p.direita(p.linha, 97, text::formatFloat(dinheiro, l.descontos));
            p.direita(p.linha, 116, text::formatFloat(dinheiro, l.valorLiquido));
            p.linha += 2;
            totalFilial += l.valorLiquido;
            totalGeral += l.valorLiquido;
        }
        if (p.restam() < 2)
            p.cabecalho();
        p.imprime(p.linha++, 1, traco115());
        p.imprime(p.linha, 80, QStringLiteral("TOTAL FILIAL ") + filial.trimmed());
        p.direita(p.linha++, 116, text::formatFloat(dinheiro, totalFilial));
        // Only when rows remain, so the grand total stays under the last branch instead of opening
        // a page of its own.
        if (r.novaPaginaPorFilial && i < r.linhas.size())
            p.cabecalho();
    }
    if (p.restam() < 2)
        p.cabecalho();
    p.imprime(p.linha++, 1, traco115());
    p.imprime(p.linha, 1, QStringLiteral("TOTAL GERAL"));
    p.direita(p.linha++, 116, text::formatFloat(u",0.00", totalGeral));
    p.imprime(p.linha++, 1, traco115());
}

TForm_RelatorioDeRPA::TForm_RelatorioDeRPA(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    setObjectName(QStringLiteral("Form_RelatorioDeRPA"));
    setWindowTitle(QStringLiteral("Relatório de RPA"));
    // The window deletes itself when closed, so it must be created with new and its pointer not
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_licenca, QStringLiteral("DataSetProvider_RelacaoDeRPA"));
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_licenca, geral);
    auto *raiz = new QVBoxLayout(this);
    m_painel = new shell::PainelDePesquisa(this);
    auto *l1 = new QHBoxLayout;
    l1->addWidget(new QLabel(QStringLiteral("Filial")));
    ComboBox_Filial = m_painel->criaFiliais("ComboBox_Filial");
    l1->addWidget(ComboBox_Filial, 1);
    l1->addWidget(new QLabel(QStringLiteral("Titular")));
    Edit_Titular = new QLineEdit(this);
    Edit_Titular->setObjectName(QStringLiteral("Edit_Titular"));
    Edit_Titular->setEnabled(false);
    l1->addWidget(Edit_Titular, 1);
    raiz->addLayout(l1);
    auto *l2 = new QHBoxLayout;
    l2->addWidget(new QLabel(QStringLiteral("Período De")));
    l2->addWidget(m_painel->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", QStringLiteral("Até")));
    DateTimePicker_Inicial = m_painel->inicio;
    DateTimePicker_Final = m_painel->fim;
    const QDate hoje = QDate::currentDate();
    DateTimePicker_Inicial->setDate(hoje.addDays(-7));
    DateTimePicker_Final->setDate(hoje);
    l2->addWidget(new QLabel(QStringLiteral("Ordenado por:")));
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    ComboBox_Ordem->addItems({QStringLiteral("NOME DO TITULAR"), QStringLiteral("NUMERO DO RECIBO")});
    l2->addWidget(ComboBox_Ordem);
    l2->addStretch();
    raiz->addLayout(l2);
    CheckBox_NovaPagina = new QCheckBox(QStringLiteral("Iniciar cada filial numa nova página"), this);
    CheckBox_NovaPagina->setObjectName(QStringLiteral("CheckBox_NovaPagina"));
    raiz->addWidget(CheckBox_NovaPagina);
    auto *l3 = new QHBoxLayout;
    l3->addStretch();
    BitBtn_Imprimir = registers::novoBotao(this, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    l3->addWidget(BitBtn_Imprimir);
    raiz->addLayout(l3);
    raiz->addStretch();
    // the screen's branch choice; the server holds a restricted user to his branch whatever is sent
    m_painel->regraDasFiliais(QStringLiteral("TODAS"), true, true);
    m_painel->carregaFiliais(ClientDataSet_Filial, QString::fromUtf8(consulta::FiliaisDoRelatorio));
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
}

bool TForm_RelatorioDeRPA::SelecionaRelacaoDeRPA()
{
    // The first two characters of the combo's text are the branch code sent to the server; "TODAS"
    // is sent as "%".
    const QString filial = ComboBox_Filial->currentText() == QLatin1String("TODAS") ? QStringLiteral("%") : ComboBox_Filial->currentText().left(2);
    const QString texto = Edit_Titular->text().trimmed().left(20);
    // Only a text holding a digit counts as a holder's document. An empty text or a plain name
    // becomes "%", which the server also uses for a blank holder.
    const QString titular = std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }) ? texto : QStringLiteral("%");
    const QStringList escolha{filial, titular, DateTimePicker_Inicial->date().toString(Qt::ISODate),
                              DateTimePicker_Final->date().toString(Qt::ISODate)};
    // the same choices print from the rows already loaded
    if (escolha != m_ultima || !ClientDataSet_Relatorio->active()) {
        // This call must come before open(): the provider has no SQL of its own until the method
        // sets its query.
        m_licenca->appServer().call(QStringLiteral("SelecionaRelacaoDeRPA"),
                                    {filial, titular, DateTimePicker_Inicial->date(), DateTimePicker_Final->date()});
        ClientDataSet_Relatorio->close();
        ClientDataSet_Relatorio->open();
        // Kept only after a successful open. If the call or the open throws, the old choice stays,
        // and the next attempt with the new one asks the server again.
        m_ultima = escolha;
        ++m_aberturas;
    }
    if (ClientDataSet_Relatorio->isEmpty()) {
        ui::messageBox(QString::fromUtf8(MsgSemRegistrosDoRelatorio), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    return true;
}

// Prints whatever rows the data set holds but takes the period in the title from the date edits.
// Call it after SelecionaRelacaoDeRPA, as Imprimir does, or the title may not match the rows.
void TForm_RelatorioDeRPA::ImprimeRelacaoDeRPA()
{
    RelacaoDeRPA r;
    r.inicio = DateTimePicker_Inicial->date();
    r.fim = DateTimePicker_Final->date();
    r.agora = registers::DataHoraDoServidor(m_licenca);
    r.novaPaginaPorFilial = CheckBox_NovaPagina->isChecked();
    data::ClientDataSet *ds = ClientDataSet_Relatorio;
    for (int i = 0; i < ds->recordCount(); ++i) {
        const auto t = [&](const char *n) { return ds->valueAt(i, ds->fieldByName(QLatin1String(n))).toString(); };
        const auto v = [&](const char *n) { return ds->valueAt(i, ds->fieldByName(QLatin1String(n))).toDouble(); };
        // The values fill LinhaDaRelacaoDeRPA by position, in the order its members are declared.
        // Ten strings stand in a row, so two swapped ones still compile and just print in the
        // wrong column.
        r.linhas.append({t("Filial"), t("Sigla"), t("NumeroDoRecibo"), t("Titular"), t("NomeDoTitular"), t("TitularDaConta"),
                         t("ContaBanco"), t("ContaAgencia"), t("ContaNumero"), t("ContaTipo"), v("ValorBruto"), v("Descontos"),
                         v("ValorLiquido")});
    }
    // Index 1 is "NUMERO DO RECIBO", by the order in which the constructor adds the items.
    const bool porNumero = ComboBox_Ordem->currentIndex() == 1;
    // Branch comes first because the layout totals by runs of equal branch. Numbers compare as
    // text, which matches numeric order while they are zero-padded to one width. Ties keep the
    // order the server sent.
    std::stable_sort(r.linhas.begin(), r.linhas.end(), [porNumero](const LinhaDaRelacaoDeRPA &a, const LinhaDaRelacaoDeRPA &b) {
        if (a.filial != b.filial)
            return a.filial < b.filial;
        return porNumero ? a.numeroDoRecibo < b.numeroDoRecibo : a.nomeDoTitular < b.nomeDoTitular;
    });
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 136, QStringLiteral("Extrato de Movimento de Autonomo")));
    job.settings().printer = print::PrinterModel::Epson;
    job.settings().preview.zoom = -1;
    job.settings().preview.look = print::PageLook::Striped;
    job.open();
    // Without a successful setup the job is abandoned rather than closed, and no page is laid out.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    shell::MostraProcessa(QStringLiteral("Imprimindo..."), int(r.linhas.size()));
    montaRelacaoDeRPA(job, r);
    shell::FechaProcessa();
    job.close();
}

void TForm_RelatorioDeRPA::Imprimir()
{
    if (SelecionaRelacaoDeRPA())
        ImprimeRelacaoDeRPA();
}

void TForm_RelatorioDeRPA::keyPressEvent(QKeyEvent *e)
{
    if (registers::capturaNoCtrlK(this, e))
        return;
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::contracts::rpa
