/*
 * Turns a menu row into a screen inside the MDI area. A Form value found in the table goes through
 * casoDaTabela, which applies the entry's Preparo; other names take the generic path of
 * AbreFormPorClasse. Both normally end in abreTela, which reuses an open screen of the class or
 * creates one. Values for the screen travel as a map built by ajustesDoItem and written as Qt
 * properties by aplicaAjustes, so this code needs no screen headers.
 */
#include "shell/Despacho.h"

#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <QAbstractButton>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace cv::shell {

namespace {

// In the order the names are compared.
const ItemDoDespacho kItens[] = {
    {"Form_RelacaoDeEntregaNovoVRK", "Cadastro de Relação de Entrega", 13, Preparo::RelacaoDeEntrega},
    {"Form_CTe", "Envio de CT-e (Sefaz) - Versão 2.0 ", 7, Preparo::Abre},
    {"Form_GerarFatura", "Geração de Faturas", 14, Preparo::Abre},
    {"Form_EmissaoDeMDFe", "Emissão de MDF-e (Manifesto Eletrônico de Documento Fiscal)", 11, Preparo::Abre},
    {"Form_EncerraMDFe", "Encerramento de MDF-e", 11, Preparo::Abre},
    {"Form_EnvioDeMDFe", "Envio de MDF-e (Sefaz)", 11, Preparo::Abre},
    {"Form_CadastroDeContasAReceber", "Cadastro de Contas a Receber", 14, Preparo::Abre},
    {"Form_ServidoresSefaz", "Lista de Web Services (Sefaz)", 7, Preparo::ServidoresSefaz},
    {"Form_ResumoDeIcms", "Relatório de Resumo Diário de ICMS", 25, Preparo::Abre},
    {"Form_CaixaExtrato", "Extrato Bancário", 16, Preparo::Abre},
    {"Form_ExtratoGeral", "Fluxo de Caixa (Sintético)", 16, Preparo::Abre},
    {"Form_TabelaDeErrosCTe", "Tabela de Erros", 7, Preparo::TabelaDeErros},
    {"Form_VendasPorVendedor", "Vendas Diária por Vendedor", 26, Preparo::Abre},
    {"Form_EnvioXMLNFeContador", "Envio da NF-e (Nota Fiscal Eletrônica) para a Contabilidade", 18, Preparo::Abre},
    {"Form_ImportaXML", "Importação de NF-e (XML)", 18, Preparo::Abre},
    {"Form_RelatorioFinanceiro", "Relatório Financeiro do Contas a Pagar", 16, Preparo::Abre},
    {"Form_GeraArquivoSintegra", "Gerar arquivo para entregra", 25, Preparo::Abre},
    {"Form_FichaMotorista", "Ficha de Motorista", 3, Preparo::Abre},
    {"Form_CTeEmitidoNovo", "CT-e Emitido (Novo)", 7, Preparo::Abre},
    {"Form_EnvioFaturaEmail", "Envio de Fatura & Boleto por e-mail", 14, Preparo::Abre},
    {"Form_GerenciaXML", "Gerenciamento de XML e PDF do CT-e", 7, Preparo::Abre},
    {"Form_ConfiguraEmail", "Configurações de Envio de Email", 23, Preparo::Abre},
    {"Form_RelatorioDeClientes", "Impressão de Relatório de Clientes", 23, Preparo::Abre},
    {"Form_AgrupamentoDeCampanha", "Agrupamento de Campanhas", 23, Preparo::Abre},
    {"Form_NfImprimeNFE2", "Geração de Nota Fiscal Eletrônica - NF-e (Versão 3.10 - A partir de 01/04/2015)", 18, Preparo::Abre},
    {"Form_ConsultaNFe", "Manutenção de NF-e", 18, Preparo::Abre},
    {"Form_ManutencoaDeFatura", "Manutenção de Fatura", 14, Preparo::Abre},
    {"Form_ImpDuplicata", "Impressão de Duplicatas", 14, Preparo::Abre},
    {"Form_Caixa", "Lançamentos no Caixa", 16, Preparo::Abre},
    {"Form_ImpressaoMDFe", "Impressao de Manifesto Interno de Viagem, MDF-e (Manifesto Eletrônico) e Contrato de Frete", 11, Preparo::Abre},
    {"Form_ImpressaoDeFaturas", "Impressão de Faturas", 14, Preparo::Abre},
    {"Form_RelatorioDeDataDeEntregaGrafico", "Relatório de Conhecimento Aguardando Entrega", 13, Preparo::Abre},
    {"Form_RelatorioComposicaoFrete", "Relatorio de Composição do Frete", 8, Preparo::Abre},
    {"Form_RelComissaoNovo", "Relatório de Comissão de Vendedores", 23, Preparo::Abre},
    {"Form_AvariaRelatorio", "Relatório de Avarias", 27, Preparo::Abre},
    {"Form_CaixaFluxo", "Relatorio de Fluxo de Caixa (Futuro)", 16, Preparo::Abre},
    {"Form_DemoGrafigoFluxo", "Demonstrativo Gráfico de Fluxo de Caixa Anual", 16, Preparo::Abre},
    {"Form_GradicoCotacoes", "Desonstrativo Gráfico de Cotações", 4, Preparo::Abre},
    {"Form_DuplicatasNovo", "Relatorio de Duplicatas Emitidas (Contas a Receber)", 14, Preparo::Abre},
    {"Form_RelCotacao", "Relatório de Cotação de Frete", 4, Preparo::Abre},
    {"Form_DuplicatasAPagar", "Relatorio de Duplicatas Recebidas (Contas a Pagar)", 16, Preparo::Abre},
    {"Form_AnaliseAnualVendas", "Relatorio de Gerencimaneto de Venda Anual", 26, Preparo::Abre},
    {"Form_RelacaoDeNotasNoDepositoZNQ", "Relação de Mercadorias no Depósito", 21, Preparo::Abre},
    {"Form_CaixaAnual", "Relatorio de Fluxo de Caixa Anual", 16, Preparo::Abre},
    {"Form_ReceitaDespesa", "Relatorio de Fluxo de Caixa (Consolidado)", 16, Preparo::Abre},
    {"Form_RelatorioDae", "Relação de DAE", 25, Preparo::Abre},
    {"Form_RelatorioComposicaoFreteAgrupado", "Relatorio de Composição do Frete Agrupado", 8, Preparo::Abre},
    {"Form_RelatorioDeCampanha", "Relatório de Campanhas", 23, Preparo::Abre},
    {"Form_ImpressaoDeProtocolo", "Impressão de Protocolo de Entrega", 23, Preparo::Abre},
    {"Form_RelatorioDeExtratoDeCliente", "Relatório de Extrato de Cliente", 14, Preparo::Abre},
    {"Form_ColetaCadastro", "Cadastro de Coletas", 10, Preparo::Abre},
    {"Form_CampanhaVRK", "Emissão de Campanha", 23, Preparo::Abre},
    {"Form_ConsultaFaturas", "Consulta de Faturas", 14, Preparo::Abre},
    {"Form_PainelGerencial", "Painel Gerencial - 1.0", 26, Preparo::Abre},
    {"Form_ExcluiConhecimento", "Exclusão de Conhecimento", 8, Preparo::SoMasterOuAdministrador},
    {"Form_ContratoDeFreteVRK", "Contrato de Transporte Rodoviário de Bens", 12, Preparo::ContratoDeFrete},
    {"Form_EmissaoDemanifesto", "Emissão de Manifesto de Viagem", 11, Preparo::EmissaoDeManifesto},
    {"Form_TabelaCadastro", "Cadastro de Tabelas de Frete", 4, Preparo::Abre},
    {"Form_ContaPagarPagamento", "Pagamento de Contas", 16, Preparo::Abre},
    {"Form_Duplicatas", "Relatório de Duplicatas a Receber", 14, Preparo::Abre},
    {"Form_DuplicatasPagar", "Relatório de Duplicatas a Pagar", 16, Preparo::Abre},
    {"Form_GerarNotaFiscal", "Geração de Notas Fiscais da Campanha", 23, Preparo::Abre},
    {"Form_BaixaDeFaturasNovo", "Recebimento de Faturas", 14, Preparo::Abre},
    {"Form_NotaFiscalCadastro", "Lançamento de Notas Fiscais", 5, Preparo::NotaFiscalCadastro},
    {"Form_ContaPagar", "Cadastro de Contas a Pagar", 16, Preparo::Abre},
    {"Form_Motorista", "Cadastro de Motorista-Proprietário-Veículos", 3, Preparo::Motorista},
    // beyond the documented table: the promotional register's views by their menu rows
    {"Form_FornecedorLoja", "Cadastro de Cliente", 19, Preparo::FornecedorLoja},
};

// Table names lack the "T" under which the classes are registered: "Form_CTe" gives "TForm_CTe".
QString classeDe(const char *form) { return QLatin1Char('T') + QString::fromUtf8(form); }

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ItemDoDespacho> itensDoDespacho() { return kItens; }

// Linear search where the first match wins. The pointer refers to the static table: callers must
// not delete it, and null means the name takes the generic path.
const ItemDoDespacho *itemDoDespacho(const QString &form)
{
    for (const auto &item : kItens)
        if (form == QString::fromUtf8(item.form))
            return &item;
    return nullptr;
}

// Builds the values without touching a screen, so casoDaTabela can also use the result to decide
// what to do. A menu Id that a case does not list adds no key, and the screen then keeps its own
// value; FornecedorLoja is the exception, since it sends a mode for every Id.
QVariantMap ajustesDoItem(const ItemDoDespacho &item, const LinhaDoMenu &linha, const TConfig &c, bool nova)
{
    const QString &id = linha.Id;
    QVariantMap a;
    switch (item.preparo) {
    case Preparo::Abre:
    case Preparo::SoMasterOuAdministrador:
        break;
    case Preparo::RelacaoDeEntrega:
        // Only these three Ids add a key. casoDaTabela reads an empty map as "do not open", so a
        // value set here for every row would make all of them open the list.
        if (id == QLatin1String("0010"))
            a[QStringLiteral("Completo")] = false;
        else if (id == QLatin1String("0151") || id == QLatin1String("0315"))
            a[QStringLiteral("Completo")] = true;
        break;
    case Preparo::ServidoresSefaz:
    case Preparo::TabelaDeErros: {
        // The document kind is given only at creation; an open screen keeps the kind it was
        // created with.
        if (!nova)
            break;
        // Both screens share this case and differ only in their Ids: 0714 and 0871 belong to the
        // servers' list, 0715 and 0872 to the error table.
        const bool sefaz = item.preparo == Preparo::ServidoresSefaz;
        if (id == QLatin1String(sefaz ? "0714" : "0715"))
            a[QStringLiteral("TipoDeDocumento")] = QStringLiteral("CT-e");
        else if (id == QLatin1String(sefaz ? "0871" : "0872"))
            a[QStringLiteral("TipoDeDocumento")] = QStringLiteral("MDF-e");
        break;
    }
    case Preparo::ContratoDeFrete:
        a[QStringLiteral("Origem")] = QStringLiteral("VIAGEM");
        // Only the exact text "SIM" turns this on; an empty or lower-case setting gives false.
        a[QStringLiteral("VariosContratos")] = c.VariosContratoPorViagem == QLatin1String("SIM");
        break;
    case Preparo::EmissaoDeManifesto:
        a[QStringLiteral("TodasAsSeries")] = true;
        break;
    case Preparo::NotaFiscalCadastro:
        // Row 0283 sends one key and the other two rows send both, so ManutencaoDeConhecimento is
        // left alone when CalculoDeFrete is false.
        if (id == QLatin1String("0283")) {
            a[QStringLiteral("CalculoDeFrete")] = false;
        } else if (id == QLatin1String("0286")) {
            a[QStringLiteral("CalculoDeFrete")] = true;
            a[QStringLiteral("ManutencaoDeConhecimento")] = false;
        } else if (id == QLatin1String("0301")) {
            a[QStringLiteral("CalculoDeFrete")] = true;
            a[QStringLiteral("ManutencaoDeConhecimento")] = true;
        }
        break;
    case Preparo::FornecedorLoja:
        // the register's own row opens it with an empty mode, the two views with theirs
        a[QStringLiteral("Modo")] = id == QLatin1String("3067") ? QStringLiteral("FORNECEDOR")
                                    : id == QLatin1String("3068") ? QStringLiteral("LOJA")
                                                                  : QString();
        break;
    case Preparo::Motorista:
        if (id == QLatin1String("0008"))
            a[QStringLiteral("ModoCadastro")] = false;
        else if (id == QLatin1String("0139") || id == QLatin1String("0311"))
            a[QStringLiteral("ModoCadastro")] = true;
        break;
    }
    return a;
}

// QVariantMap iterates in key order, not insertion order, so a property setter must not count on
// another key having been set first, unless it sorts earlier. A name the class does not declare
// becomes a dynamic property, which setProperty stores while returning false.
void aplicaAjustes(QWidget *tela, const QVariantMap &ajustes)
{
    for (auto it = ajustes.cbegin(); it != ajustes.cend(); ++it)
        tela->setProperty(it.key().toLatin1().constData(), it.value());
}

// config is kept by reference: it must outlive this object, and changes to it, such as another
// Login, count from the next dispatch. The area is held as a plain pointer and is not deleted
// here.
Despacho::Despacho(QMdiArea *area, std::function<QRect()> imagem, const TConfig &config)
    : m_area(area), m_imagem(std::move(imagem)), m_config(config)
{
    // This sets the question through a free function of the ui layer, not on this object.
    ui::setUnsavedChangesQuestion(QString::fromUtf8("Existem alterações não gravadas. Deseja sair sem gravar?"));
}

// Without a callback the result is an empty rectangle. The callback runs on each call, so the
// position follows the main window's current layout.
QRect Despacho::imagem() const { return m_imagem ? m_imagem() : QRect(); }

QWidget *Despacho::telaAberta(const QString &classe) const { return ui::findOpenScreen(m_area, classe); }

// Does the work for both the table and the generic path. It shows no message when the class is
// unknown; the callers turn null into one.
QWidget *Despacho::abreTela(const QString &classe, const QVariantMap &ajustes)
{
    if (QWidget *aberta = telaAberta(classe)) {
        ui::bringToFront(aberta);
        // An open screen receives the values too, so choosing another menu row can switch the mode
        // of a screen already in use.
        aplicaAjustes(aberta, ajustes);
        return aberta;
    }
    QWidget *tela = ui::createScreen(classe);
    if (!tela)
        return nullptr;
    // The values must be set before openInMdi, so that the screen is first shown in the right
    // mode.
    aplicaAjustes(tela, ajustes);
    ui::openInMdi(m_area, tela, imagem());
    return tela;
}

// A screen whose construction throws a std::exception is reported like an unregistered class, so a
// failing screen does not break the menu. The table path has no such catch, and exceptions there
// reach the caller of despacha.
QWidget *Despacho::AbreFormPorClasse(const QString &classe)
{
    QWidget *tela = nullptr;
    try {
        tela = abreTela(classe);
    } catch (const std::exception &) {
        tela = nullptr;
    }
    if (!tela)
        ui::showMessage(QString::fromUtf8(kMensagemNaoConfigurado));
    return tela;
}

// Cases that need more than properties are handled in the switch; those that break out of it share
// the opening at the end. Null can mean a refused login, an unregistered class, or a delivery list
// row with nothing to centre.
QWidget *Despacho::casoDaTabela(const ItemDoDespacho &item, const LinhaDoMenu &linha)
{
    const QString classe = classeDe(item.form);
    switch (item.preparo) {
    case Preparo::SoMasterOuAdministrador:
        // Login is compared exactly, with case and blanks. The refusal comes before any screen is
        // looked up or created.
        if (m_config.Login != QLatin1String("MASTER") && m_config.Login != QLatin1String("ADMINISTRADOR")) {
            ui::showMessage(QString::fromUtf8(kMensagemSoMaster));
            return nullptr;
        }
        break;
    case Preparo::RelacaoDeEntrega: {
        // nova has no effect on this Preparo, so false serves for the test, and the values are
        // built again at the common opening below.
        const QVariantMap a = ajustesDoItem(item, linha, m_config, false);
        if (a.isEmpty()) {
            // other rows only centre an open list again
            QWidget *aberta = telaAberta(classe);
            // The screen's parent is its MDI subwindow, and that is what has to move. If the main
            // window's picture is empty, the area's viewport is used for centring.
            if (aberta)
                if (auto *sub = qobject_cast<QMdiSubWindow *>(aberta->parentWidget()))
                    sub->move(ui::centredOver(sub->size(), imagem().isEmpty() ? m_area->viewport()->rect() : imagem()));
            return aberta;
        }
        break;
    }
    case Preparo::ServidoresSefaz:
    case Preparo::TabelaDeErros: {
        // An open screen returns here without new values: its list belongs to the document kind
        // chosen at creation, and row 0871 does not turn a CT-e list into an MDF-e one.
        if (QWidget *aberta = telaAberta(classe)) {
            ui::bringToFront(aberta);
            return aberta;
        }
        QWidget *tela = ui::createScreen(classe);
        if (!tela)
            break;   // the generic message below
        // The order matters: TipoDeDocumento has to be set before the help button is pressed,
        // because the button loads the list of that kind, and both happen before the screen is
        // shown.
        aplicaAjustes(tela, ajustesDoItem(item, linha, m_config, true));
        // The button is searched by object name, first as a widget and then as an action. If
        // neither exists the screen opens without loading its list.
        if (item.preparo == Preparo::ServidoresSefaz) {
            // its help button loads the list of the document kind
            if (auto *b = tela->findChild<QAbstractButton *>(QStringLiteral("dxBarButton_Ajuda")))
                b->click();
            else if (auto *acao = tela->findChild<QAction *>(QStringLiteral("dxBarButton_Ajuda")))
                acao->trigger();
        }
        ui::openInMdi(m_area, tela, imagem());
        return tela;
    }
    default:
        break;
    }
    // The last argument is worked out before abreTela runs, so it tells whether the class was
    // closed at the moment of the click.
    QWidget *tela = abreTela(classe, ajustesDoItem(item, linha, m_config, !telaAberta(classe)));
    if (!tela)
        ui::showMessage(QString::fromUtf8(kMensagemNaoConfigurado));
    return tela;
}

// The table is searched with the name as stored, and only the generic path trims it. "Form_CTe"
// followed by a blank therefore misses the table but still opens TForm_CTe through
// AbreFormPorClasse.
QWidget *Despacho::despacha(const LinhaDoMenu &linha)
{
    if (const ItemDoDespacho *item = itemDoDespacho(linha.Form))
        return casoDaTabela(*item, linha);
    const QString nome = linha.Form.trimmed();
    // A row without a form opens nothing and shows no message.
    if (nome.isEmpty())
        return nullptr;
    return AbreFormPorClasse(QLatin1Char('T') + nome);
}

} // namespace cv::shell
