/*
 * Builds the three small type registers of the warehouse and enters its screens in the screen
 * registry under fixed text keys. Each register starts as a RegisterConfig made by a local
 * function; the constructor hands it to RegisterScreen, then adjusts the finished controls by
 * field name. registraTelasDoArmazem has to run before a screen is asked for by key. Its factories
 * pass no arguments, so registers opened that way start with a null broker and leave the choice of
 * connection to the configuration step.
 */
#include "warehouse/registers/CadastrosDoArmazem.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "warehouse/entry/AgendamentoNotaFiscal.h"
#include "warehouse/entry/ConsultaDePedidos.h"
#include "warehouse/entry/ConsultaNFEntrada.h"
#include "warehouse/entry/NotaFiscalDeEntrada.h"
#include "warehouse/products/CadastroDeProdutos.h"
#include "warehouse/products/ConsultasDoProduto.h"
#include "warehouse/products/Localizacao.h"
#include "warehouse/products/ProdutoConsulta.h"
#include "warehouse/products/ProdutoGrupo.h"
#include "warehouse/products/RelatoriosDeEstoque.h"
#include "warehouse/registers/CadastrosAuxiliares.h"
#include "warehouse/registers/FornecedorLoja.h"
#include "warehouse/registers/Usuario.h"

#include <QTimer>

namespace cv::warehouse {

namespace {

// Decodes accented titles from UTF-8 bytes: "Código" is 7 bytes, since ó takes two, and becomes 6
// characters.
QString textoDoCadastro(const char *t) { return QString::fromUtf8(t); }

cv::ui::RegisterConfig tipoDeGrupo(remote::ConnectionBroker *logistica)
{
    cv::ui::RegisterConfig c = registroPequenoDoArmazem("Form_TipoDeGrupo", "Cadastro de Tipo de", logistica, "DataSetProvider_GrupoTipo",
                                       "Select * From PRODUTOGRUPOTIPO");
    c.columns = {{QStringLiteral("Codigo"), textoDoCadastro("Código"), 80, {}}, {QStringLiteral("Descricao"), textoDoCadastro("Descrição"), 360, {}}};
    // These field names are also the keys the constructor gives to control(). After a rename on
    // one side only, its null checks would skip the adjustments silently and the code box would
    // stay editable.
    c.fields = {registers::campo("Codigo", "Código"), registers::campo("Descricao", "Descrição")};
    return c;
}

cv::ui::RegisterConfig tipoDeMaterial(remote::ConnectionBroker *logistica)
{
    cv::ui::RegisterConfig c = registroPequenoDoArmazem("Form_TipoDeMaterial", "Cadastro de Tipo de Material", logistica, "DataSetProvider_TipoDeMaterial",
                                       "Select * From TIPODEMATERIAL");
    c.columns = {{QStringLiteral("TipoDeMaterial"), QStringLiteral("Tipo de Material"), 100, {}},
                 {QStringLiteral("Descricao"), textoDoCadastro("Descrição"), 360, {}}};
    c.fields = {registers::campo("TipoDeMaterial", "Tipo de Material"), registers::campo("Descricao", "Descrição")};
    return c;
}

cv::ui::RegisterConfig tipoDeLocalizacao(remote::ConnectionBroker *logistica)
{
    // Filled by hand rather than through registroPequenoDoArmazem, whose registers delete without
    // asking; this one carries a delete question.
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_TipoDeLocalizacao");
    c.caption = QStringLiteral("Cadastro de Tipos de Localizacao");
    // Each call makes a new data set, so two open screens of this register never share rows or a
    // current position.
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_TipoDeLocalizacao"));
    // The broker is null for a screen made by the registry, so it goes through brokerDaTela
    // together with the name of the wanted connection.
    c.connection = shell::brokerDaTela(logistica, QStringLiteral("Logistica"));
    c.provider = QStringLiteral("DataSetProvider_LocalizacaoTipo");
    c.commandText = QStringLiteral("Select * From LOCALIZACAOTIPO");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Formulários");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Tipo de Localizacao");
    c.columns = {{QStringLiteral("TipoDeLocalizacao"), textoDoCadastro("Tipo de Localização"), 120, {}},
                 {QStringLiteral("Descricao"), textoDoCadastro("Descrição"), 360, {}}};
    c.fields = {registers::campo("TipoDeLocalizacao", "Tipo de Localização"), registers::campo("Descricao", "Descrição")};
    return c;
}

// The server numbers the code; the screen shows it read only and sends none.
void codigoDoServidor(cv::ui::RegisterScreen &tela, const char *campo)
{
    data::ClientDataSet *ds = tela.dataSet();
    const QString nome = QLatin1String(campo);
    // Field objects may not exist until the data set opens, so the required flag is lifted in this
    // handler, again after each opening. Otherwise a new row with an empty code could be refused
    // before reaching the server. The name is captured by value because the handler outlives this
    // call.
    ds->afterOpen = [nome](data::ClientDataSet &d) {
        if (data::Field *f = d.findField(nome))
            f->setRequired(false);
    };
    // A disabled box still shows the code of the current row but takes neither typing nor focus.
    if (QWidget *w = tela.control(nome))
        w->setEnabled(false);
}

} // namespace

TForm_TipoDeGrupo::TForm_TipoDeGrupo(remote::ConnectionBroker *logistica, QWidget *parent) : RegisterScreen(tipoDeGrupo(logistica), parent)
{
    codigoDoServidor(*this, "Codigo");
    // The code box is disabled and can't take focus, so editing has to start at the description.
    if (QWidget *w = control(QStringLiteral("Descricao")))
        setFirstEdit(w);
}

// Unlike the other two types, the code here isn't passed to codigoDoServidor: its box is left as
// the base class made it, for the user to fill in.
TForm_TipoDeMaterial::TForm_TipoDeMaterial(remote::ConnectionBroker *logistica, QWidget *parent)
    : RegisterScreen(tipoDeMaterial(logistica), parent)
{
}

TForm_TipoDeLocalizacao::TForm_TipoDeLocalizacao(remote::ConnectionBroker *logistica, QWidget *parent)
    : RegisterScreen(tipoDeLocalizacao(logistica), parent)
{
    // Must be the field name used in tipoDeLocalizacao, as it finds both the control and the data
    // set field.
    codigoDoServidor(*this, "TipoDeLocalizacao");
    if (QWidget *w = control(QStringLiteral("Descricao")))
        setFirstEdit(w);
}

namespace {

// What the menu's dispatch opens for "AbreConsultaNFEntrada" (the bills from entry invoices ask
// for it by that name with the kind and the key as its settings): the detail itself, modal as
// always, once the settings are in; the stand-in closes at once.
class AberturaDaConsultaNFEntrada : public QWidget {
public:
    AberturaDaConsultaNFEntrada()
    {
        setObjectName(QStringLiteral("AbreConsultaNFEntrada"));
        // Nobody keeps a pointer to this widget after it is shown, so closing it must also free
        // it.
        setAttribute(Qt::WA_DeleteOnClose);
        resize(1, 1);
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QWidget::showEvent(e);
        // A zero timer fires on the next pass of the event loop, after the code that showed the
        // widget has returned, so properties set just after showing are still seen. With this as
        // context, the call is dropped if the widget dies first.
        QTimer::singleShot(0, this, [this] {
            // Copied before the close, so the opening below needs nothing from a widget already
            // due for deletion. A property that was never set reads as an empty text.
            const QString tipo = property("Tipo").toString(), filial = property("FilialLancamento").toString(),
                          controle = property("Controle").toString();
            // Inside an MDI area the frame is the parent and must be closed itself, or it could
            // remain without content. inherits compares class names, so the QMdiSubWindow header
            // isn't needed.
            if (QWidget *janela = parentWidget(); janela && janela->inherits("QMdiSubWindow"))
                janela->close();
            else
                close();
            // Comes after the close because the modal detail holds this call until the user leaves
            // it; in the other order the tiny window would stay behind it all that time.
            AbreConsultaNFEntrada(tipo, filial, controle);
        });
    }
};

}  // namespace

// Keys are matched as text, so they must equal what the callers ask for, odd spellings such as
// TForm_TabelaArmagenagem and TForm_QuantiadePallets included. Each factory makes a new screen per
// request.
void registraTelasDoArmazem()
{
    ui::registerScreen(QStringLiteral("AbreConsultaNFEntrada"), [] { return new AberturaDaConsultaNFEntrada; });
    ui::registerScreen(QStringLiteral("TForm_CadastroDeProdutos"), [] { return new TForm_CadastroDeProdutos; });
    ui::registerScreen(QStringLiteral("TForm_TipoDeGrupo"), [] { return new TForm_TipoDeGrupo; });
    ui::registerScreen(QStringLiteral("TForm_TipoDeMaterial"), [] { return new TForm_TipoDeMaterial; });
    ui::registerScreen(QStringLiteral("TForm_TipoDeLocalizacao"), [] { return new TForm_TipoDeLocalizacao; });
    ui::registerScreen(QStringLiteral("TForm_Localizacao"), [] { return new TForm_Localizacao; });
    ui::registerScreen(QStringLiteral("TForm_Usuario"), [] { return new TForm_Usuario; });
    ui::registerScreen(QStringLiteral("TForm_TabelaArmagenagem"), [] { return new TForm_TabelaArmagenagem; });
    ui::registerScreen(QStringLiteral("TForm_Transportadoras"), [] { return new TForm_Transportadoras; });
    ui::registerScreen(QStringLiteral("TForm_CampanhaLogistica"), [] { return new TForm_CampanhaLogistica; });
    ui::registerScreen(QStringLiteral("TForm_Funcionario"), [] { return new TForm_Funcionario; });
    ui::registerScreen(QStringLiteral("TForm_FornecedorLoja"), [] { return new TForm_FornecedorLoja; });
    ui::registerScreen(QStringLiteral("TForm_ProdutoGrupo"), [] { return new TForm_ProdutoGrupo; });
    ui::registerScreen(QStringLiteral("TForm_ProdutoResponsavel"), [] { return new TForm_ProdutoResponsavel; });
    ui::registerScreen(QStringLiteral("TForm_ProdutosDivergentes"), [] { return new TForm_ProdutosDivergentes; });
    ui::registerScreen(QStringLiteral("TForm_CadastroABCLocalizacao"), [] { return new TForm_CadastroABCLocalizacao; });
    ui::registerScreen(QStringLiteral("TForm_NotaFiscaldeEntrada"), [] { return new TForm_NotaFiscaldeEntrada; });
    ui::registerScreen(QStringLiteral("TForm_Agendamento_Nota_Fiscal"), [] { return new TForm_Agendamento_Nota_Fiscal; });
    // The order hook assigned at the end of this function is static, so views made here need no
    // wiring of their own.
    ui::registerScreen(QStringLiteral("TForm_ConsultaNFEntrada"), [] { return new TForm_ConsultaNFEntrada; });
    ui::registerScreen(QStringLiteral("TForm_ProdutoConsulta"), [] { return new TForm_ProdutoConsulta; });
    ui::registerScreen(QStringLiteral("TForm_MapaDePosicoes"), [] { return new TForm_MapaDePosicoes; });
    ui::registerScreen(QStringLiteral("TForm_PosicaoPorProduto"), [] { return new TForm_PosicaoPorProduto; });
    ui::registerScreen(QStringLiteral("TForm_ProdutoPorLocalizacao"), [] { return new TForm_ProdutoPorLocalizacao; });
    ui::registerScreen(QStringLiteral("TForm_CurvaAbcVendidos"), [] { return new TForm_CurvaAbcVendidos; });
    ui::registerScreen(QStringLiteral("TForm_QuantiadePallets"), [] { return new TForm_QuantiadePallets; });
    // the entry-invoice detail opens the order its invoice came from (the view has no menu row)
    TForm_ConsultaNFEntrada::abreConsultaDePedidos() = [](const QString &filial, const QString &controle) { AbreConsultaDePedidos(filial, controle); };
}

} // namespace cv::warehouse
