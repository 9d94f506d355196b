/*
 * Sets up the shared look-up for querying and adds the notary notice to it. The new toolbar button
 * gathers the notice's data from what the base class has loaded, and the pages are previewed only
 * when that gathering succeeds. Searches, grids and the invoice load stay in the base class, so
 * the notice depends on an earlier successful load.
 */
#include "billing/manutencao/ConsultaFaturas.h"

#include "billing/Razao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"

#include <QTableView>
#include <QToolButton>

namespace cv::billing {

namespace {

// Built in a free function because the base constructor takes the finished value in the
// initialiser list. Fields not set here keep the defaults of the struct.
ConfiguracaoDaConsulta configuracaoDaConsultaDeFaturas()
{
    ConfiguracaoDaConsulta c;
    c.umaLinhaPorDuplicata = true;
    c.nossoNumero = true;
    c.textoDaCopia = QString::fromUtf8("Cópia de Fatura - F4");
    return c;
}

} // namespace

TForm_ConsultaFaturas::TForm_ConsultaFaturas(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : ConsultaDeFaturaBase("Form_ConsultaFaturas", QStringLiteral("Consulta de Faturas"), configuracaoDaConsultaDeFaturas(), faturamento, licenca, parent)
{
    // The base constructor has already run, so BitBtn_CartaDeInstrucao exists and can serve as the
    // insertion point.
    BitBtn_AvisoDeCartorio = botaoNaBarra("BitBtn_AvisoDeCartorio", QString::fromUtf8("Aviso de Cartório"), BitBtn_CartaDeInstrucao);
    connect(BitBtn_AvisoDeCartorio, &QToolButton::clicked, this, [this] { AvisoDeCartorio(); });
}

// d is written only after both checks pass; on false it stays as the caller passed it.
bool TForm_ConsultaFaturas::DadosDoAvisoDeCartorio(DadosDoAviso &d)
{
    // with nothing loaded there is no notice to send: the client fields would print empty
    if (!faturaCarregada()) {
        ui::showMessage(QString::fromUtf8("Náo há Faturas para ser Impressa..."));
        return false;
    }
    // The local may share the namespace's name: before :: the compiler ignores variables, so
    // situacao::Ativa still resolves.
    const QString situacao = daFatura("SituacaoDaFatura");
    if (situacao != QLatin1String(situacao::Ativa)
        && !ui::askYesNo(QString::fromUtf8("Atenção...A Situacao atual da Fatura é ") + situacao + u'\r' +
                         QString::fromUtf8("Deseja Imprimir o Aviso de Cartório mesmo assim?")))
        return false;
    const shell::TConfig &c = shell::Config();
    d.cidadeDaFilial = c.Cidade;
    d.hoje = registers::DataDoServidor(m_licenca);
    d.razaoSocial = daFatura("RazaoSocial");
    d.tipoDeEndereco = daFatura("TipoDeEndereco");
    d.endereco = daFatura("Endereco");
    d.numero = daFatura("Numero");
    d.bairro = daFatura("Bairro");
    d.cidade = daFatura("Cidade");
    d.uf = daFatura("Uf");
    d.cep = daFatura("Cep");
    d.fatura = daDuplicata("Fatura");
    // The date is read from the field itself, since daDuplicata returns text; without the field
    // the notice gets a null QDate.
    const data::Field *venc = ClientDataSet_Duplicata->findField(QStringLiteral("Vencimento"));
    d.vencimento = venc ? venc->asDateTime().date() : QDate();
    d.valorDaDuplicata = valorDaDuplicata("ValorDaDuplicata");
    d.portador = doPortador("Descricao");
    d.empresa = c.RazaoSocial.trimmed();
    d.site = c.Site;
    d.fone = c.Fone;
    return true;
}

void TForm_ConsultaFaturas::AvisoDeCartorio()
{
    // The qualified billing:: below is required, because the plain name would find this method
    // instead of the function that builds the pages.
    DadosDoAviso d;
    if (DadosDoAvisoDeCartorio(d))
        print::previewPages(billing::AvisoDeCartorio(d));
}

} // namespace cv::billing
