/*
 * Shows the material movements of a period in a grid and prints them through the text engine.
 * ClientDataSet_Movimento is the shared state: abrePeriodo fills it, the grid displays it and
 * linhas copies it into plain rows. The constructor loads a single day, Pesquisar reloads from the
 * pickers, and Imprimir passes the header data and the rows to imprimeMovimento, which knows
 * nothing of the form.
 */
#include "sales/campaigns/RelatorioDeMateriais.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QFormLayout>
#include <QTableView>

namespace cv::sales {

using data::ClientDataSet;
namespace sql = consultas;

namespace {

constexpr int kPrimeiraLinha = 9, kUltimaLinha = 63;

void cabecalho(print::TextJob &job, const CabecalhoDoMovimento &c)
{
    job.print(1, 1, c.razaoSocial.trimmed(), print::Bold);
    job.print(1, 99, u8("PAGINA................: "), print::Bold);
    job.print(1, 130, text::formatFloat(u"000", job.currentPage()), print::Bold);
    job.print(2, 1, c.tipoDeEndereco.trimmed() + u' ' + c.endereco.trimmed() + u' ' + c.numero.trimmed());
    job.print(3, 1, c.cidade.trimmed() + u' ' + c.uf.trimmed());
    job.print(3, 99, u8("EMISSAO EM............: ") + text::dateToStr(c.emissao));
    const QString traco(132, u'-');
    for (int l : {4, 6, 8})
        job.print(l, 1, traco);
    job.print(5, 10, u8("MOVIMENTO DE MATERIAIS - PERÍODO DE ") + text::dateToStr(c.inicio) + u8(" ATE ") + text::dateToStr(c.fim),
              print::Bold | print::Expanded);
    job.print(7, 1,
              u8("DATA LANCT  TIPO    CODIGO PRODUTO                              ENTRADA    SAIDA    SALDO    OBSERVAÇÕES"),
              print::Bold);
}

} // namespace

print::TextSettings configuracaoDoMovimento()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 132, u8("Relatório de Movimento de Materias"));
    s.printer = print::PrinterModel::Grafico;
    s.testPort = false;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    s.preview.showRead = false;
    return s;
}

// Expects an open job and leaves closing it to the caller. The page break is tested before a row
// is printed, so exactly 55 rows leave no empty second page; an empty list still prints one
// header.
void imprimeMovimento(print::TextJob &job, const CabecalhoDoMovimento &c, const QList<LinhaDeMovimento> &linhas)
{
    cabecalho(job, c);
    int linha = kPrimeiraLinha;
    for (const LinhaDeMovimento &m : linhas) {
        if (linha > kUltimaLinha) {
            job.newPage();
            cabecalho(job, c);
            linha = kPrimeiraLinha;
        }
        job.print(linha, 1, text::dateToStr(m.data));
        job.print(linha, 13, m.tipo.trimmed());
        job.print(linha, 21, m.codigo.trimmed());
        // Cut to 33 characters, the text covers columns 28 to 60.
        job.print(linha, 28, m.descricao.trimmed().left(33));
        // a quantity that did not move prints nothing; the balance always does
        if (m.entrada > 0)
            job.printRight(linha, 72, text::formatFloat(u"#####0.000", m.entrada), print::RightEdge::EndsBefore);
        if (m.saida > 0)
            job.printRight(linha, 82, text::formatFloat(u"#####0.000", m.saida), print::RightEdge::EndsBefore);
        job.printRight(linha, 90, text::formatFloat(u"#####0.000", m.saldo), print::RightEdge::EndsBefore);
        // From column 94, 39 characters end at 132, the last column of the page.
        job.print(linha, 94, m.observacao.trimmed().left(39));
        ++linha;
    }
}

TForm_RelatorioDeMateriais::TForm_RelatorioDeMateriais(remote::ConnectionBroker *comercial, remote::ConnectionBroker *acesso, QWidget *parent)
    : TelaDeRelatorio(u8("Form_RelatorioDeMateriais"), u8("Relatório de Movimento de Materias"), parent, {}, u8("Imprimi")),
      m_comercial(shell::brokerDaTela(comercial, u8("Comercial"))), m_acesso(shell::brokerDaTela(acesso, u8("Acesso")))
{
    ClientDataSet_Movimento = new ClientDataSet(this);
    ClientDataSet_Movimento->setObjectName(u8("ClientDataSet_Movimento"));
    shell::DeclaracaoDaPesquisa d;
    d.periodo = "Panel_Periodo";
    d.dataInicial = "DateTimePicker_Inicio";
    d.dataFinal = "DateTimePicker_Fim";
    d.rotuloDoPeriodo = u8("Período de");
    d.pesquisar = "Button_OK";
    d.textoDoPesquisar = u8("OK");
    painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(painel->montaLinha(d, [this] { Pesquisar(); }));
    DBGrid_Movimento = registers::novaGrade(this, "DBGrid_Movimento", ClientDataSet_Movimento,
                                            {{u8("TipoDeMovimento"), u8("Tipo"), 110, {}},
                                             {u8("DataDoMovimento"), u8("Data"), 90, u8("dd/mm/yyyy")},
                                             {u8("CodigoDoProduto"), u8("Produto"), 70, {}},
                                             {u8("DescricaoDoProduto"), u8("Descrição"), 280, {}},
                                             {u8("Entrada"), u8("Entrada"), 80, u8("0.000")},
                                             {u8("Saida"), u8("Saida"), 80, u8("0.000")},
                                             {u8("Saldo"), u8("Saldo"), 80, u8("0.000")},
                                             {u8("Usuario"), u8("Usuario"), 100, {}}});
    DBGrid_Movimento->setMinimumSize(900, 360);   // the MDI window opens at the size its contents ask
    raiz()->insertWidget(1, DBGrid_Movimento, 1);
    resize(980, 560);
    // the server's day, as the screen opens
    QDate hoje = QDate::currentDate();
    // The local date is the fallback: if the server call fails, the error is swallowed and the
    // screen still opens.
    try {
        hoje = m_comercial->appServer().call(u8("DataDoServidor")).toDate();
    } catch (const data::RemoteError &) {
    }
    // Not Pesquisar, so a day with no movements opens an empty grid without the not-found message.
    abrePeriodo(hoje, hoje);
}

// The result is that of abre and does not tell whether rows came back; Pesquisar tests that
// separately.
bool TForm_RelatorioDeMateriais::abrePeriodo(const QDate &inicio, const QDate &fim)
{
    shell::preparaConsulta(*ClientDataSet_Movimento, m_comercial,
                           {QLatin1String(sql::MovimentoDoPeriodo), shell::parametrosDoPeriodo(inicio, fim, u8("Inicio"), u8("Fim"))});
    return abre(ClientDataSet_Movimento, u8("Aguarde! Pesquisando Movimento"));
}

bool TForm_RelatorioDeMateriais::Pesquisar()
{
    if (!abrePeriodo(painel->inicio->date(), painel->fim->date()))
        return false;
    if (ClientDataSet_Movimento->isEmpty()) {
        ui::messageBox(u8("Movimento não Encontrado!"), u8("Atenção!"), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    return true;
}

// Walks the dataset behind the grid, so the cursor is bookmarked and put back, with the controls
// off to keep the grid from following each step. A closed dataset gives an empty list.
QList<LinhaDeMovimento> TForm_RelatorioDeMateriais::linhas() const
{
    QList<LinhaDeMovimento> out;
    ClientDataSet *ds = ClientDataSet_Movimento;
    if (!ds->active())
        return out;
    const data::Bookmark bm = ds->getBookmark();
    ds->disableControls();
    for (ds->first(); !ds->eof(); ds->next()) {
        auto t = [&](const char *n) { return ds->fieldByName(QLatin1String(n))->asString(); };
        auto x = [&](const char *n) { return ds->fieldByName(QLatin1String(n))->value().toDouble(); };
        // Filled by position, in the field order of LinhaDeMovimento; two swapped strings or
        // doubles would still compile.
        out.append({ds->fieldByName(u8("DataDoMovimento"))->value().toDate(), t("TipoDeMovimento"), t("CodigoDoProduto"), t("DescricaoDoProduto"),
                    t("Observacao"), x("Entrada"), x("Saida"), x("Saldo")});
    }
    if (ds->bookmarkValid(bm))
        ds->gotoBookmark(bm);
    ds->enableControls();
    return out;
}

void TForm_RelatorioDeMateriais::Imprimir()
{
    const shell::TConfig &cfg = shell::Config();
    // The local date only holds the place of emissao until the server's day replaces it. If that
    // call fails, the message is shown and nothing prints, unlike the constructor, which carries
    // on.
    CabecalhoDoMovimento c{cfg.RazaoSocial, cfg.TipoDeEndereco, cfg.Endereco, cfg.Numero, cfg.Cidade, cfg.Uf, QDate::currentDate(),
                           painel->inicio->date(), painel->fim->date()};
    try {
        c.emissao = m_acesso->appServer().call(u8("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    print::TextJob job(configuracaoDoMovimento());
    // Asked before open, so a refusal leaves no open job to undo.
    if (!job.setup())
        return;
    job.open();
    imprimeMovimento(job, c, linhas());
    job.close();
}

} // namespace cv::sales
