#pragma once
// The engine's kinds. Ordinals are positions the bank drivers and stored files rely on:
// members are never reordered and new ones only go at the end.
#include <cstdint>

namespace cv::collection {

enum class TTipoInscricao : std::uint8_t { tiPessoaFisica, tiPessoaJuridica, tiOutro };

enum class TAceiteDocumento : std::uint8_t { adSim, adNao };

enum class TEmissaoBoleto : std::uint8_t { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };

// lbPersonalizado1 has no layout: a title that carries it prints nothing.
enum class TLayoutBoleto : std::uint8_t { lbPadrao, lbPersonalizado, lbPersonalizado1 };

enum class TLayoutArquivo : std::uint8_t { laCNAB240, laCNAB400, laOutro };

enum class TTipoMovimento : std::uint8_t { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

enum class TEspecieDocumento : std::uint8_t {
    edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
    edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
    edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao,
    edFatura, edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao,
    edNotaCreditoIndustrial, edNotaCreditoRural, edNotaDebito, edNotaPromissoria, edNotaPromissoriaRural,
    edNotaSeguro, edOutros, edParcelaConsorcio, edRecibo, edTriplicataMercantil, edTriplicataServico,
    edWarrant, edDescontoEscritural, edNotaCambio, edDocumentoDivida, edEncargosCondominiais,
};
inline constexpr int kQuantidadeEspecies = 35;

// The commands a remittance carries (toRemessa...) and then what a return reports.
enum class TTipoOcorrencia : std::uint8_t {
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto,
    toRemessaAlterarVencimento, toRemessaAlterarUsoEmpresa, toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto, toRemessaDispensarJuros, toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle, toRemessaOutrasOcorrencias, toRemessaNaoProtestar,
    toRemessaSustarProtesto, toRemessaProtestoFalimentar, toRemessaAlterarOutrosDados,
    toRemessaBaixaPagoAoCedente, toRemessaCancelarInstrucao, toRemessaAlterarVenctoSustar,
    toRemessaCedendeNaoConcordaSacado, toRemessaCedenteSolicitaDispensaJuro,
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado,
    toRetornoInstrucaoRejeitada, toRetornoAlteracaoDadosNovaEntrada, toRetornoLiquidado,
    toRetornoLiquidadoSemRegistro, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoChequeACompensar,
    toRetornoLiquidadoPorConta, toRetornoLiquidadoBancoCorrespondente, toRetornoLiquidacaoParcial,
    toRetornoAlteracaoDadosBaixa, toRetornoBaixaSolicitada, toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoBaixasRejeitadas, toRetornoProtestadoEBaixado, toRetornoBaixaPedidoCedente,
    toRetornoBaixadoFrancoPagamento, toRetornoBaixado, toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaComTransferenciaDesconto, toRetornoBaixadoPorDevolucao, toRetornoBaixaPorProtesto,
    toBaixaCreditoCCSispag, toRetornoAlteracaoIntrucaoProtesto, toRetornoInstrucaoCancelada,
    toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
    toRetornoRecebimentoInstrucaoDispensarJuros, toRetornoJurosDispensados,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca, toRetornoTipoCobrancaAlterado,
    toRetornoRecebimentoInstrucaoProtestar, toRetornoProtestado, toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado, toRetornoInstrucaoCodificada, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto, toRetornoProtestoOuSustacaoEstornado,
    toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio, toRetornoCustasCartorioDistribuidor,
    toRetornoSustarProtestoManterCarteira, toRetornoProtestarSemConsultas,
    toRetornoAguardoAutorizacaoProtestoEdital, toRetornoRetiradoCartorioManterCarteira,
    toRetornoSustadoJudicialmente, toRetornoCustasEdital, toRetornoDebitoEmConta, toRetornoDebitoTarifas,
    toRetornoTarifaMensalEntradaBancoCarteira, toRetornoTarifaMensalBaixasCarteira,
    toRetornoTarifaMensalBaixasBancoCarteira, toRetornoTarifaMensalLiquidacoesCarteira,
    toRetornoTarifaMensalLiquidacaoBancaoCarteira, toRetornoTarifaEmissaoAvisoMovTitulo,
    toRetornoDebitoMensalAvisoMovTitulo, toRetornoRegistroConfirmadoRateioCredito, toRetornoChequeDevolvido,
    toRetornoRegistroConfirmadoAguardaAvaliacao, toBaixaCreditoCCSispagSemTitulo,
    toRetornoRegistroConfirmadoNaoAceitoCobrancaContratual, toRetornoAlteracaoDadosRejeita,
    toRetornoOcorrenciasDoSacado, toRetornoTransferenciaCarteiraEntrada, toRetornoTransferenciaCarteiraBaixa,
    toRetornoTransferenciaDeContrato, toRetornoAcertoDepositaria, toRetornoTituloEmSer,
    toRetornoManutencaoTituloVencido, toRetornoOutrasOcorrencias, toRetornoAlteracaoSeuNumero,
    toRetornoEmissao2ViaAviso, toRetornoNaoConcederJuros, toRetornoDevolucaoAutomatica,
    toRetornoArquivoLevantamento, toRetornoDevolucaoLiquidadoAntes, toRetornoDevolucaoCartorioErroInformacao,
    toRetornoCobrancaACreditar, toRetornoReembolsoDevolucao, toRetornoDespesaAponte, toRetornoRelacaoTitulos,
    toRetornoAcertoDadosRateio, toRetornoCancelamentoDadosRateio,
};
inline constexpr int kQuantidadeOcorrencias = 125;
inline constexpr int kQuantidadeComandosDeRemessa = 24;

}  // namespace cv::collection
