/*
 * Fills the screen registry of the menu program, pairing screen class names with factories that
 * build them. Areas with a registration function of their own are called through it, while the
 * remaining screens are registered in place with a lambda that constructs nothing until it is
 * called. The program's main runs this once, after dmConexao() and before it creates the main
 * window. Besides screens, it registers the bank drivers and the callback that produces a boleto
 * PDF for the invoice e-mail. Order matters where a later call replaces something an earlier one
 * set up, as with the access-key window of the invoice entry.
 */
#include "apps/menu/TelasDoMenu.h"

#include "nfe/ChaveDeAcessoNFe.h"
#include "nfe/ChaveDeAcessoNFeAVulsa.h"
#include "nfe/ImportaXML.h"

#include "delivery/reports/RelatorioDeSaidas.h"
#include "delivery/reports/ResumoDeOcorrencia.h"
#include "delivery/reports/ResumoDeRelacaoDeEntregas.h"

#include "billing/manutencao/TelasDaManutencao.h"
#include "billing/ImpressaoDeFaturas.h"
#include "billing/EnvioFaturaEmail.h"
#include "billing/TelasDaGeracao.h"
#include "billing/ManifestoDeViagemFaturamento.h"
#include "billing/registers/TelasCadastrosDeCobranca.h"
#include "billing/relacao/FaturamentoPorRelacaoDeEntrega.h"
#include "billing/relatorios/ConhecimentosNaoFaturados.h"
#include "billing/relatorios/FaturamentoRelatorio01.h"
#include "billing/relatorios/MovCliente.h"
#include "billing/relatorios/AlfaFidc.h"
#include "billing/relatorios/Duplicatas.h"
#include "billing/relatorios/DuplicatasNovo.h"
#include "billing/relatorios/RelatorioDeExtratoDeCliente.h"
#include "billing/relatorios/FaturasEmissao.h"
#include "billing/relatorios/ResumoDeFaturamento.h"
#include "billing/relatorios/RelatorioDuplicatasAbertas.h"
#include "billing/relatorios/RelatorioDuplicatasRecebidas.h"
#include "billoflading/ComposicaoDoFrete.h"
#include "collection/banks/Bancos.h"
#include "collection/printouts/ImprimeBloqueto.h"
#include "collection/screens/DespesasBancaria.h"
#include "collection/screens/CadastrosDoBanco.h"
#include "collection/screens/ImpressaoDeBloquetos.h"
#include "collection/screens/ImpressaoDeBoletos.h"
#include "collection/screens/RetornoBanco.h"
#include "collection/screens/RemessaBanco.h"
#include "exports/contmaster/ContMaster.h"
#include "exports/insurers/AverbacaoATM.h"
#include "exports/insurers/ItauSeguros.h"
#include "exports/insurers/RelacaoPortoSeguro.h"
#include "exports/insurers/RelatorioDeSeguro.h"
#include "exports/insurers/Seguradoras.h"
#include "exports/contmatic/Contmatic.h"
#include "exports/cucawin/TelasCucaWin.h"
#include "exports/sped/TelasSped.h"
#include "exports/installation/ContabilidadeCFV.h"
#include "exports/prosoft/ProSoft.h"
#include "exports/fortes/ContabilFortes.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/clientes/FrequenciaDeCarregamento.h"
#include "reports/planilhas/PlanilhasExcel.h"
#include "reports/painel/PainelGerencial.h"
#include "reports/analises/Analises.h"
#include "reports/vendas/Faturamento.h"
#include "reports/movimento/MovimentoComOcorrencia.h"
#include "reports/movimento/MovimentoDaFilial.h"
#include "reports/movimento/MovimentoDeCliente.h"
#include "reports/movimento/OrigemDestino.h"
#include "reports/vendas/AnaliseAnual.h"
#include "reports/vendas/Vendas.h"
#include "reports/conhecimentos/ConhecimentosEmitidos.h"
#include "reports/conhecimentos/ConhecimentosEmitidosCifFob.h"
#include "reports/conhecimentos/ConhecimentosEmitidosFilial.h"
#include "reports/conhecimentos/EmbarquesEfetuados.h"
#include "reports/conhecimentos/PesoPorDestino.h"
#include "sales/informativos/TelasDosInformativos.h"
#include "sales/campaigns/TelasDaCampanha.h"
#include "sales/commissions/TelasDeComissoes.h"
#include "sales/discounts/CadastroDeDescontos.h"
#include "sales/representatives/CadastroDeRepresentantes.h"
#include "sales/marketing/MalaDireta.h"
#include "service/TelasDoAtendimento.h"
#include "billoflading/ConhecimentoConsulta.h"
#include "billoflading/ConsultaCtrcVantorel.h"
#include "billoflading/EtiquetasImpressao.h"
#include "billoflading/TelasEmLote.h"
#include "billoflading/printouts/ImprimeConhecimento.h"
#include "contracts/ContratoDeFreteVRK.h"
#include "contracts/carriers/ContaCorrenteTela.h"
#include "contracts/rpa/ReciboPagamentoAutonomos.h"
#include "contracts/rpa/RPAImpressao.h"
#include "contracts/carriers/ValoresContratoDeFrete.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "cte/BoletoEmPdf.h"
#include "cte/CTe.h"
#include "cte/CancelaCTe.h"
#include "cte/CartaCorrecao.h"
#include "cte/CartaDeCorrecaoCTe.h"
#include "cte/ConfiguraCte.h"
#include "cte/EnvioXmlContador.h"
#include "cte/EnvioXmlTomador.h"
#include "cte/FalhaNoSchema.h"
#include "cte/GerenciaXML.h"
#include "cte/GerenciadorXMLePDF.h"
#include "cte/ImpressaoCTe.h"
#include "cte/Inutilizacao.h"
#include "cte/OutrasFuncoesCTe.h"
#include "cte/ReferenciasSefaz.h"
#include "cte/StatusServico.h"
#include "cte/TelasRelatoriosCTe.h"
#include "delivery/lists/BaixaRelacaoDeEntregaNovo.h"
#include "finance/accounts/TelasDasContas.h"
#include "finance/cheques/ChequeCadastro.h"
#include "finance/cash/TelasDoCaixa.h"
#include "finance/reports/TelasDosRelatorios.h"
#include "finance/reports/TelasDoFluxo.h"
#include "finance/payables/ContaPagar.h"
#include "finance/payables/ContaPagarPagamento.h"
#include "finance/payables/Manutencao.h"
#include "delivery/lists/RelacaoDeEntregaLiberar.h"
#include "delivery/lists/RelacaoDeEntregaNovo.h"
#include "delivery/lists/RelacaoDeEntregaNovoVRK.h"
#include "delivery/occurrences/OcorrenciaSerie.h"
#include "delivery/printouts/RelacaoDeEntregaImpressao.h"
#include "delivery/reports/Eficiencia.h"
#include "delivery/reports/EficienciaPorFilial.h"
#include "delivery/reports/TelasDoDeposito.h"
#include "delivery/reports/RelatorioDeEficiencia.h"
#include "delivery/reports/TelasDeComprovantes.h"
#include "freight/telas/Telas.h"
#include "invoices/Etiquetas.h"
#include "invoices/NfImprime.h"
#include "nfe/ConsultaNFe.h"
#include "nfe/EnvioXMLNFeContador.h"
#include "nfe/NfImprimeNFE2.h"
#include "invoices/NfsImprime.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/NotaServicoTelas.h"
#include "invoices/Redespacho.h"
#include "invoices/TelasDeNotasRecebidas.h"
#include "loads/assembly/Carga.h"
#include "loads/assembly/CargaNova.h"
#include "loads/assembly/CargasFechadas.h"
#include "loads/docks/Agenda.h"
#include "loads/docks/MapaDeCarga.h"
#include "manifests/ConferenciaDeManifestoDeViagem.h"
#include "manifests/EmissaoDemanifesto.h"
#include "manifests/ExportaManifesto.h"
#include "manifests/GeracaoDeManifestoPorGrupo.h"
#include "manifests/GeracaoDeRomaneioPorGrupo.h"
#include "manifests/PlanilhaDeCarregamento.h"
#include "manifests/RelacaoDeManifestosEmitidosParaAFilial.h"
#include "manifests/RomaneioDeEntrega.h"
#include "manifests/TabelaPagamentoAutonomos.h"
#include "manifests/mdfe/EmissaoDeMDFe.h"
#include "manifests/mdfe/EncerraMDFe.h"
#include "manifests/mdfe/EnvioDeMDFe.h"
#include "manifests/mdfe/ImpressaoMDFe.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/TelasDeMovimento.h"
#include "edi/import/TelasEdi.h"
#include "registers/Telas.h"
#include "loads/orders/TelasDePedidos.h"
#include "loads/sectors/TelasDeSetores.h"
#include "loads/reports/TelasDeProducao.h"
#include "tax/icms/DemonstrativoDoCredito.h"
#include "tax/icms/RelatorioDeIcmsNovo.h"
#include "tax/sintegra/GeraArquivoSintegra.h"
#include "warehouse/products/CadastroDeProdutos.h"
#include "shell/ConsultaComum.h"
#include "shell/Padrao.h"

namespace cv::apps {

// A straight list without conditions: no user right, branch or setting skips an entry, so access
// has to be decided elsewhere. It returns nothing, and main calls it outside any try block, so an
// exception thrown by a registration ends the program before a window is shown. A new screen
// belongs in this list or in one of the functions it calls, so that all users of the list get it.
void registraTelasDoMenu()
{
    using namespace cv::shell;
    // Kept ahead of every registration, so whatever it installs is already in place when the areas
    // below run. This call and the next are written without a namespace and resolve through the
    // using-directive above; the others carry theirs in full.
    InstalaBaseDasTelas();
    RegistraTelasDeConsulta();
    // From here on, each area's function keeps its own screen names and factories, and this file
    // needs just its header. Adding a screen to such an area means changing that function, not
    // this list.
    cv::edi::registraTelasEdi();
    cv::registers::registraTelasCadastros();
    cv::service::registraTelasDoAtendimento();
    // The sales area is registered in parts, one call for each group of screens, and the mailing
    // screens sit one namespace deeper in marketing. A new sales group needs its own call here,
    // because none of these calls stands for the whole area.
    cv::sales::registraTelasDaCampanha();
    cv::sales::registraTelasDeComissoes();
    cv::sales::registraTelasDeDescontos();
    cv::sales::registraTelasDosInformativos();
    cv::sales::registraTelasDeRepresentantes();
    cv::sales::marketing::registraTelasDeMalaDireta();
    cv::freight::registraTelasFrete();
    cv::pickups::registraTelasDeMovimentoDeColeta();
    cv::pickups::registraImpressaoDeColeta();
    // Has to stay ahead of the access-key call that follows. That call changes what the reader box
    // of these entry screens opens; with the two swapped, the entry's own setup would run last and
    // could take the box back.
    cv::invoices::registraTelasDeLancamento();
    // after the entry's: the reader box now opens the access-key window over the received store
    cv::nfe::instalaChaveDeAcessoNaEntrada();
    cv::nfe::registraTelaDeImportacao();
    cv::nfe::registraTelaDaChaveAVulsa();
    cv::invoices::registraTelasDeNotasRecebidas();
    cv::invoices::registraTelaDeRedespacho();
    cv::billoflading::printouts::registraImpressaoDeConhecimento();
    // Invoice printing is registered from two areas: this call from invoices and the NFE2 one
    // below from nfe. They are separate functions with separate headers, so neither covers the
    // other.
    cv::invoices::registraTelaNfImprime();
    cv::nfe::registraTelaNfImprimeNFE2();
    cv::nfe::registraTelaConsultaNFe();
    cv::nfe::registraTelaEnvioXMLNFeContador();
    // The service invoice is registered in two steps, its screens here and its printing two calls
    // further down. Removing either leaves the other in place, so a change to the service invoice
    // has to look at both.
    cv::invoices::registraTelasDeNotaDeServico();
    cv::billoflading::registraTelasPorNumero();
    cv::invoices::registraTelaNotaFiscalServicoImpressao();
    // Bill of lading registrations are interleaved with those of invoices, CT-e and manifests
    // instead of standing together. Search the whole function for the billoflading namespace
    // before concluding that one of its screens is not registered.
    cv::billoflading::registraTelasEmLote();
    cv::billoflading::registraConhecimentoConsulta();
    cv::cte::registraTelaCTe();
    cv::manifests::registraTelasDeViagem();
    cv::invoices::registraTelaDeEtiquetas();
    cv::manifests::registraTelaTabelaPagamentoAutonomos();
    // The CT-e reports have a registration of their own, apart from the CT-e screen registered
    // above and from the single-purpose CT-e screens that follow, such as configuration, service
    // status and cancellation.
    cv::cte::registraTelasRelatoriosCTe();
    cv::billoflading::registraTelasDeComposicaoDoFrete();
    cv::billoflading::registraTelasDeEtiquetasERelatorios();
    cv::cte::registraTelaConfiguraCte();
    cv::cte::registraTelasDeReferenciaSefaz();
    cv::cte::registraTelaStatusServico();
    cv::cte::registraTelasDeFalhaNoSchema();
    cv::contracts::printouts::registraImpressaoDeContrato();
    // The first of the MDF-e registrations; sending, closing and printing come later as three more
    // calls in the same namespace. The four are independent calls, so the electronic manifest is
    // complete only with all of them.
    cv::manifests::mdfe::registraTelaDeMDFe();
    cv::cte::registraTelaInutilizacao();
    cv::cte::registraTelaCancelaCTe();
    cv::cte::registraTelaEnvioXmlContador();
    cv::cte::registraTelaEnvioXmlTomador();
    cv::cte::registraTelaImpressaoCTe();
    // Not the same function as registraTelaCartaDeCorrecaoCTe further down, despite the similar
    // name. Each comes from its own header, CartaCorrecao.h and CartaDeCorrecaoCTe.h, so neither
    // call is a repetition that can be dropped.
    cv::cte::registraTelaCartaCorrecao();
    cv::cte::registraTelaOutrasFuncoesCTe();
    // This and the next call also differ by little in name: one registers the XML and PDF manager,
    // the other the XML manager. Both are needed.
    cv::cte::registraTelaGerenciadorXMLePDF();
    cv::cte::registraTelaGerenciaXML();
    // The freight contract's screens are registered here, while its printing was registered
    // earlier from the printouts namespace. The carriers and rpa calls that follow add the toll,
    // current account and receipt screens, each from its own sub-namespace.
    cv::contracts::registraTelasDeContratoDeFrete();
    cv::contracts::carriers::registraTelasDePedagio();
    cv::contracts::carriers::registraTelasDaContaCorrente();
    cv::contracts::rpa::registraTelaDeRecibos();
    cv::contracts::rpa::registraTelasDeImpressaoDoRecibo();
    cv::cte::registraTelaCartaDeCorrecaoCTe();
    cv::manifests::mdfe::registraTelaDeEnvioDeMDFe();
    cv::manifests::mdfe::registraTelaDeEncerramentoDeMDFe();
    cv::manifests::mdfe::registraTelaDeImpressaoDeMDFe();
    cv::manifests::registraTelasDeTrocaComParceiros();
    cv::manifests::registraTelasDeRomaneio();
    cv::delivery::registraTelasDaRelacaoDeEntrega();
    // The delivery list has this registration and a VRK one right after it. Both always run; the
    // choice between the two screens is not made here, so a change meant for both has to be made
    // in each.
    cv::delivery::registraTelaDeRelacaoDeEntregaNovo();
    cv::delivery::registraTelaDeRelacaoDeEntregaNovoVRK();
    cv::delivery::registraTelasDeOcorrencias();
    cv::delivery::registraTelaDeImpressaoDaRelacaoDeEntrega();
    cv::delivery::registraTelaDeBaixaDaRelacaoDeEntrega();
    // Efficiency is spread over three calls: the screen, the report's screens and the screen by
    // branch. The branch one is a function of its own and is not reached through the other two.
    cv::delivery::registraTelaDeEficiencia();
    cv::delivery::registraTelasDoRelatorioDeEficiencia();
    cv::delivery::registraTelaDeEficienciaPorFilial();
    cv::delivery::registraTelasDeComprovantes();
    cv::delivery::registraTelasDoDeposito();
    // the vehicle departures, the delivery-list summaries and the occurrence reports
    cv::delivery::registraTelasDeSaidas();
    cv::delivery::registraTelasDeResumoDeRelacoes();
    cv::delivery::registraTelasDeOcorrenciasDoPeriodo();
    cv::loads::sectors::registraTelasDeSetores();
    cv::loads::orders::registraTelasDePedidos();
    cv::loads::reports::registraTelasDeProducao();
    // The grouped manifest comes from the manifests area although it stands among the loads calls,
    // and the grouped romaneio follows a few lines below. The two have distinct functions and
    // headers.
    cv::manifests::registraTelaDeManifestoPorGrupo();
    // The load screen and the new load screen are registered side by side, the second not
    // replacing the call to the first. Menu entries or code that ask for either one depend on both
    // lines.
    cv::loads::registraTelaDeCarga();
    cv::loads::registraTelaDeCargaNova();
    cv::loads::registraTelaDeCargasFechadas();
    cv::loads::docas::registraTelasDasDocas();
    cv::loads::mapa::registraTelasDoMapa();
    cv::manifests::registraTelaDeRomaneioPorGrupo();
    cv::manifests::registraTelaPlanilhaDeCarregamento();
    // Two near-identical names again: this one registers the issued manifests, the next the
    // manifests issued to the branch. Each has to be kept.
    cv::manifests::registraTelaDeManifestosEmitidos();
    cv::manifests::registraTelaDeManifestosEmitidosParaAFilial();
    cv::manifests::registraTelasDeConferenciaDeManifesto();
    cv::billing::registraTelasCadastrosDeCobranca();
    cv::warehouse::registraTelasDoArmazem();
    // Billing, too, is registered in several places: registers above, maintenance and printing
    // here, the e-mail screen after finance, then generation and the delivery-list billing, and
    // last the period reports at the end of the function.
    cv::billing::registraTelasDaManutencaoDeFaturas();
    cv::billing::registraTelasDeImpressaoDeFaturas();
    cv::finance::contas::registraTelasDasContas();
    cv::finance::lancamento::registraTelasDoContasAPagar();
    cv::finance::pagamento::registraTelaDoPagamento();
    cv::finance::manutencao::registraTelaDaManutencao();
    cv::finance::cheques::registraTelasDosCheques();
    cv::finance::caixa::registraTelasDoCaixa();
    // This call and the next share the relatorios namespace but come from different headers, one
    // for the reports and one for the cash flow. The shared namespace does not make one include
    // the other.
    cv::finance::relatorios::registraTelasDosRelatorios();
    cv::finance::relatorios::registraTelasDoFluxo();
    cv::billing::registraTelaEnvioFaturaEmail();
    // the bank drivers the boleto screens, prints and files ask for
    cv::collection::registraBancos();
    // the invoice e-mail attaches each duplicata's boleto as collection prints it
    cv::cte::RegistraBoletoEmPdf([](const QString &empresa, const QString &serie, const QString &fatura, const QString &ordem,
                                    const QString &) {
        namespace b = cv::collection::printouts;
        // The file name is built from fatura and ordem alone, while empresa and serie go only to
        // the export itself. The callback's fifth argument is left unnamed because nothing here
        // uses it; it has to stay in the parameter list all the same, to keep the signature the
        // callback is registered with.
        const b::ResultadoDoBloqueto r = b::GravaBoletoEmPdf(empresa, serie, fatura, ordem, b::NomeDoBoletoDaParcela(fatura, ordem));
        // Only the Exportado outcome hands back a path. Every other outcome gives a null QString,
        // which is all the caller learns: the reason stays in r and is dropped. Code that uses the
        // callback must test for an empty path before attaching the file.
        return r.situacao == b::ResultadoDoBloqueto::Situacao::Exportado ? r.arquivo : QString();
    });
    cv::billing::registraTelasDaGeracao();
    cv::billing::relacao::registraTelasDaRelacao();
    // First of the screens registered in place. The key is a plain string that the compiler does
    // not compare with the class, so a misspelt name still builds and is simply never found. The
    // lambda captures nothing and can outlive this function; each call makes a new object without
    // a parent, which whoever asked for it then has to own.
    cv::ui::registerScreen(QStringLiteral("TForm_ManifestoDeViagemFaturamento"),
                           [] { return new cv::billing::TForm_ManifestoDeViagemFaturamento; });
    cv::collection::screens::registraTelasDeCobranca();
    cv::collection::screens::registraTelaDeBoletos();
    // The bank return screen is registered by hand between calls that cover the other collection
    // screens. Neither the general collection call nor the boleto one is a reason to remove this
    // line.
    cv::ui::registerScreen(QStringLiteral("TForm_RetornoBanco"), [] { return new cv::collection::screens::TForm_RetornoBanco; });
    // the bank expenses report
    cv::collection::screens::registraTelaDeDespesasBancaria();
    cv::collection::screens::registraCadastrosDoBanco();
    cv::collection::screens::registraTelaRemessaBanco();
    // the management reports
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioConhecimentosEmitidos"),
                           [] { return new cv::reports::TForm_RelatorioConhecimentosEmitidos; });
    cv::ui::registerScreen(QStringLiteral("TForm_PesoPorDestino"), [] { return new cv::reports::TForm_PesoPorDestino; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioConhecimentosEmitidosFilial"),
                           [] { return new cv::reports::TForm_RelatorioConhecimentosEmitidosFilial; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioClientesAciduo"), [] { return new cv::reports::TForm_RelatorioClientesAciduo; });
    // The lower-case "de" inside this name is how the class is spelt too. Correcting it in the
    // string alone would leave the key out of step with the class and with whoever asks for it by
    // that name.
    cv::ui::registerScreen(QStringLiteral("TForm_RelatoriodeEmbarquesEfetuados"),
                           [] { return new cv::reports::TForm_RelatoriodeEmbarquesEfetuados; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioFreteFilial"), [] { return new cv::reports::TForm_RelatorioFreteFilial; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioConhecimentosEmitidosCifFob"),
                           [] { return new cv::reports::TForm_RelatorioConhecimentosEmitidosCifFob; });
    // The four Excel screens have one entry each and no common function, so a further spreadsheet
    // needs its own line here as well as its class in the reports namespace.
    cv::ui::registerScreen(QStringLiteral("TForm_ExcelCTe"), [] { return new cv::reports::TForm_ExcelCTe; });
    cv::ui::registerScreen(QStringLiteral("TForm_ExcelManifesto"), [] { return new cv::reports::TForm_ExcelManifesto; });
    cv::ui::registerScreen(QStringLiteral("TForm_ExcelVeiculo"), [] { return new cv::reports::TForm_ExcelVeiculo; });
    cv::ui::registerScreen(QStringLiteral("TForm_ExcelMovCliente"), [] { return new cv::reports::TForm_ExcelMovCliente; });
    cv::ui::registerScreen(QStringLiteral("TForm_PainelGerencial"), [] { return new cv::reports::TForm_PainelGerencial; });
    cv::ui::registerScreen(QStringLiteral("TForm_AnaliseDesempenhoFilial"), [] { return new cv::reports::TForm_AnaliseDesempenhoFilial; });
    cv::ui::registerScreen(QStringLiteral("TForm_AnaliseDeClientePorCidade"), [] { return new cv::reports::TForm_AnaliseDeClientePorCidade; });
    cv::ui::registerScreen(QStringLiteral("TForm_DemonstrativoFinanceiro"), [] { return new cv::reports::TForm_DemonstrativoFinanceiro; });
    cv::ui::registerScreen(QStringLiteral("TForm_MargemBrutaDesempenho"), [] { return new cv::reports::TForm_MargemBrutaDesempenho; });
    cv::ui::registerScreen(QStringLiteral("TForm_FaturamentoPorPeriodo"), [] { return new cv::reports::TForm_FaturamentoPorPeriodo; });
    cv::ui::registerScreen(QStringLiteral("TForm_RankingFaturamentoPorCliente"), [] { return new cv::reports::TForm_RankingFaturamentoPorCliente; });
    cv::ui::registerScreen(QStringLiteral("TForm_VendasPorVendedor"), [] { return new cv::reports::TForm_VendasPorVendedor; });
    cv::ui::registerScreen(QStringLiteral("TForm_ManutencaoClientes"), [] { return new cv::reports::TForm_ManutencaoClientes; });
    cv::ui::registerScreen(QStringLiteral("TForm_AnaliseAnualVendas"), [] { return new cv::reports::TForm_AnaliseAnualVendas; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelFaturamentoMensalAno"), [] { return new cv::reports::TForm_RelFaturamentoMensalAno; });
    // Four customer movement reports have keys that differ only at the end: DeCliente here, then
    // DeClientes, DeClienteNovo and DeClienteGestrova below. The first two are one letter apart,
    // so copy the names whole when adding or looking up an entry.
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioMovimentoDeCliente"),
                           [] { return new cv::reports::TForm_RelatorioMovimentoDeCliente; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioMovimentoOrigemDestino"), [] { return new cv::reports::TForm_RelatorioMovimentoOrigemDestino; });
    // This name and the Zemba one extend the name of the plain origin and destination report. They
    // are separate classes, so a key cut short to the common part would name the plain report
    // instead of failing to match.
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioMovimentoOrigemDestino02"),
                           [] { return new cv::reports::TForm_RelatorioMovimentoOrigemDestino02; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioMovimentoOrigemDestinoZemba"),
                           [] { return new cv::reports::TForm_RelatorioMovimentoOrigemDestinoZemba; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioMovimentoDeClientes"), [] { return new cv::reports::TForm_RelatorioMovimentoDeClientes; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioMovimentoDeClienteNovo"),
                           [] { return new cv::reports::TForm_RelatorioMovimentoDeClienteNovo; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioMovimentoDeClienteGestrova"),
                           [] { return new cv::reports::TForm_RelatorioMovimentoDeClienteGestrova; });
    // the accounting system's import files
    cv::exports::fortes::registraTelasFortes();
    // Each accounting system has its own sub-namespace of exports and its own call, so support for
    // another one is added as one more line without touching its neighbours.
    cv::exports::contmaster::registraTelasContMaster();
    cv::exports::prosoft::registraTelasProSoft();
    cv::exports::contmatic::registraTelasContmatic();
    cv::exports::cucawin::registraTelasCucaWin();
    cv::exports::sped::registraTelasSped();
    cv::exports::installation::registraTelasDaInstalacao();
    // the cargo insurers' declarations
    cv::exports::seguradoras::registraTelasDasSeguradoras();
    // The insurers share a single namespace yet are registered by separate calls; the general call
    // before this one does not stand in for the ATM, Porto Seguro, Itaú or insurance report
    // screens.
    cv::exports::seguradoras::registraTelaDaAverbacaoAtm();
    cv::exports::seguradoras::registraTelaDaRelacaoPortoSeguro();
    cv::exports::seguradoras::registraTelasDaItau();
    cv::exports::seguradoras::registraTelaDoRelatorioDeSeguro();
    cv::tax::sintegra::registraTelasSintegra();
    // The ICMS screens and the credit statement come from two headers of the same namespace and
    // need both calls.
    cv::tax::icms::registraTelasDoIcms();
    cv::tax::icms::registraTelaDoCredito();
    // the receivables period reports
    {
        namespace r = cv::billing::relatorios;
        // The short name r holds only inside this block and is resolved at compile time, so the
        // lambdas carry nothing from it at run time. Entries moved out of the braces need the full
        // cv::billing::relatorios name.
        cv::ui::registerScreen(QStringLiteral("TForm_RelatorioDuplicatasAbertas"), [] { return new r::TForm_RelatorioDuplicatasAbertas; });
        // The open duplicatas have three keys, each the previous one with a longer ending: the
        // plain report, the one for a period and the one for a period and customer. Each builds a
        // different class, so the ending of the key and of the class must be changed together.
        cv::ui::registerScreen(QStringLiteral("TForm_RelatorioDuplicatasAbertasNoPeriodo"),
                               [] { return new r::TForm_RelatorioDuplicatasAbertasNoPeriodo; });
        cv::ui::registerScreen(QStringLiteral("TForm_RelatorioDuplicatasAbertasNoPeriodoCliente"),
                               [] { return new r::TForm_RelatorioDuplicatasAbertasNoPeriodoCliente; });
        cv::ui::registerScreen(QStringLiteral("TForm_RelatorioDuplicatasRecebidas"), [] { return new r::TForm_RelatorioDuplicatasRecebidas; });
        // The report by portador is a class of its own and not a mode of the received duplicatas
        // report above, which is why it has its own entry.
        cv::ui::registerScreen(QStringLiteral("TForm_RelatorioDuplicatasRecebidasPorPortador"),
                               [] { return new r::TForm_RelatorioDuplicatasRecebidasPorPortador; });
        cv::ui::registerScreen(QStringLiteral("TForm_FaturamentoRelatorio01"), [] { return new r::TForm_FaturamentoRelatorio01; });
        cv::ui::registerScreen(QStringLiteral("TForm_FaturasEmissao"), [] { return new r::TForm_FaturasEmissao; });
        cv::ui::registerScreen(QStringLiteral("TForm_ResumoDeFaturamento"), [] { return new r::TForm_ResumoDeFaturamento; });
        cv::ui::registerScreen(QStringLiteral("TForm_RelatorioDeExtratoDeCliente"), [] { return new r::TForm_RelatorioDeExtratoDeCliente; });
        cv::ui::registerScreen(QStringLiteral("TForm_MovCliente"), [] { return new r::TForm_MovCliente; });
        // "Conhecimento" is singular in this key and plural in the word after it, the same as in
        // the class name; keep that spelling in both.
        cv::ui::registerScreen(QStringLiteral("TForm_RelatorioConhecimentoNaoFaturadosNovo"),
                               [] { return new r::TForm_RelatorioConhecimentoNaoFaturadosNovo; });
        cv::ui::registerScreen(QStringLiteral("TForm_Duplicatas"), [] { return new r::TForm_Duplicatas; });
        cv::ui::registerScreen(QStringLiteral("TForm_AlfaFidc"), [] { return new r::TForm_AlfaFidc; });
        // Registered beside TForm_Duplicatas, not in its place: each key keeps its own class, and
        // asking for the shorter name does not lead to this one.
        cv::ui::registerScreen(QStringLiteral("TForm_DuplicatasNovo"), [] { return new r::TForm_DuplicatasNovo; });
    }
}

} // namespace cv::apps
