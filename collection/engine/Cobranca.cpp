/*
 * Writes a collection of titles to a bank's remittance file, reads a bank's return file back into
 * it, and lists either as text. Sending checks the titles, lets the driver of the first title's
 * bank build the lines, and writes them once their width has passed the check. Reading takes the
 * layout from the first line's length, finds the bank code in that line and hands the lines to
 * that bank's driver. Both directions and the listing share one collection object, with its
 * titles, layout and movement type. Reading clears the titles before anything else, even when it
 * then fails.
 */
#include "collection/engine/Cobranca.h"

#include "collection/engine/Registros.h"

#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Rotinas.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFile.h"
#include "platform/text/Windows1252.h"
#include "shell/Config.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace cv::collection {

namespace {

// The listing's text of each TTipoOcorrencia, in the enumeration's order.
constexpr std::array<const char *, kQuantidadeOcorrencias> kTextosDasOcorrencias = {
    "Tipo ocorrência  : Registrar o título no banco",  // toRemessaRegistrar
    "Tipo ocorrência  : Baixar o título no banco",  // toRemessaBaixar
    "Tipo ocorrência  : Debitar em conta",  // toRemessaDebitarEmConta
    "Tipo ocorrência  : Conceder abatimento",  // toRemessaConcederAbatimento
    "Tipo ocorrência  : Cancelar abatimento",  // toRemessaCancelarAbatimento
    "Tipo ocorrência  : Conceder desconto",  // toRemessaConcederDesconto
    "Tipo ocorrência  : Cancelar desconto",  // toRemessaCancelarDesconto
    "Tipo ocorrência  : Alterar vencimento",  // toRemessaAlterarVencimento
    "Tipo ocorrência  : Alteração do Uso da Empresa",  // toRemessaAlterarUsoEmpresa
    "Tipo ocorrência  : Protestar o título",  // toRemessaProtestar
    "Tipo ocorrência  : Cancelar instrução de protesto",  // toRemessaCancelarInstrucaoProtesto
    "Tipo ocorrência  : Dispensar juros",  // toRemessaDispensarJuros
    "Tipo ocorrência  : Alterar nome e endereço do sacado",  // toRemessaAlterarNomeEnderecoSacado
    "Tipo ocorrência  : Alteração do Seu Número",  // toRemessaAlterarNumeroControle
    "Tipo ocorrência  : Outras ocorrências de remessa",  // toRemessaOutrasOcorrencias
    "Tipo ocorrência  : Não Protestar o título",  // toRemessaNaoProtestar
    "Tipo ocorrência  : Sustar Protesto",  // toRemessaSustarProtesto
    "Tipo ocorrência  : Protestar para Fins Falimentares",  // toRemessaProtestoFalimentar
    "Tipo ocorrência  : Alteração de Outros Dados",  // toRemessaAlterarOutrosDados
    "Tipo ocorrência  : Baixar por ter sido pago diretamente ao cedente",  // toRemessaBaixaPagoAoCedente
    "Tipo ocorrência  : Cancelar Instrução",  // toRemessaCancelarInstrucao
    "Tipo ocorrência  : Alterar Vencimento e Sustar Protesto",  // toRemessaAlterarVenctoSustar
    "Tipo ocorrência  : Cedente não Concorda com Alegação do Sacado",  // toRemessaCedendeNaoConcordaSacado
    "Tipo ocorrência  : Cedente Solicita Dispensa de Juros",  // toRemessaCedenteSolicitaDispensaJuro
    "Tipo ocorrência  : Registro do título foi confirmado",  // toRetornoRegistroConfirmado
    "Tipo ocorrência  : Registro do título foi recusado",  // toRetornoRegistroRecusado
    "Tipo ocorrência  : Comando recusado",  // toRetornoComandoRecusado
    "Tipo ocorrência: Instrução Rejeitada",  // toRetornoInstrucaoRejeitada
    "Alteração de dados - nova entrada",  // toRetornoAlteracaoDadosNovaEntrada
    "Tipo ocorrência  : O título foi liquidado",  // toRetornoLiquidado
    "Tipo ocorrência : O título foi liquidado após baixa ou sem ter sido registrado",  // toRetornoLiquidadoSemRegistro
    "Liquidado em cartório",  // toRetornoLiquidadoEmCartorio
    "Liquidado com cheque a compensar",  // toRetornoLiquidadoChequeACompensar
    "Liquidado por débito em conta",  // toRetornoLiquidadoPorConta
    "Liquidado pelo banco correspondente",  // toRetornoLiquidadoBancoCorrespondente
    "Liquidação parcial",  // toRetornoLiquidacaoParcial
    "Alteração de dados - baixa",  // toRetornoAlteracaoDadosBaixa
    "Tipo ocorrência  : Outra ocorrência não identificada",  // toRetornoBaixaSolicitada
    "Tipo ocorrência  : Baixa / liquidação estornada",  // toRetornoBaixaOuLiquidacaoEstornada
    "Baixas rejeitadas",  // toRetornoBaixasRejeitadas
    "Título protestado e baixado",  // toRetornoProtestadoEBaixado
    "Baixa pedido do cedente",  // toRetornoBaixaPedidoCedente
    "Baixa franco de pagamento",  // toRetornoBaixadoFrancoPagamento
    "Tipo ocorrência  : O título foi baixado",  // toRetornoBaixado
    "Tipo ocorrência  : Recebimento de instrução para baixar título",  // toRetornoRecebimentoInstrucaoBaixar
    "Tipo ocorrência : Baixa com transferência para desconto",  // toRetornoBaixaComTransferenciaDesconto
    "Tipo ocorrência  : Outra ocorrência não identificada",  // toRetornoBaixadoPorDevolucao
    "Tipo ocorrência  : Outra ocorrência não identificada",  // toRetornoBaixaPorProtesto
    "Tipo ocorrêcia: Baixa por crédito em C/C através do Sispag",  // toBaixaCreditoCCSispag
    "Alteração de instrução protesto",  // toRetornoAlteracaoIntrucaoProtesto
    "Instrução cancelada",  // toRetornoInstrucaoCancelada
    "Tipo ocorrência  : Recebimento de instrução para conceder abatimento",  // toRetornoRecebimentoInstrucaoConcederAbatimento
    "Tipo ocorrência  : Abatimento concedido",  // toRetornoAbatimentoConcedido
    "Tipo ocorrência  : Recebimento de instrução para cancelar abatimento",  // toRetornoRecebimentoInstrucaoCancelarAbatimento
    "Tipo ocorrência  : Abatimento cancelado",  // toRetornoAbatimentoCancelado
    "Tipo ocorrência  : Recebimento de instrução para conceder desconto",  // toRetornoRecebimentoInstrucaoConcederDesconto
    "Tipo ocorrência  : Desconto concedido",  // toRetornoDescontoConcedido
    "Tipo ocorrência  : Recebimento de instrução para cancelar desconto",  // toRetornoRecebimentoInstrucaoCancelarDesconto
    "Tipo ocorrência  : Desconto cancelado",  // toRetornoDescontoCancelado
    "Tipo ocorrência  : Recebimento de instrução para alterar dados",  // toRetornoRecebimentoInstrucaoAlterarDados
    "Tipo ocorrência  : Dados alterados",  // toRetornoDadosAlterados
    "Tipo ocorrência  : Recebimento de instrução para alterar vencimento",  // toRetornoRecebimentoInstrucaoAlterarVencimento
    "Tipo ocorrência  : Vencimento alterado",  // toRetornoVencimentoAlterado
    "Tipo ocorrência  : Recebimento de instrução para alterar nome do sacado",  // toRetornoRecebimentoInstrucaoAlterarNomeSacado
    "Tipo ocorrência  : Nome do sacado alterado",  // toRetornoNomeSacadoAlterado
    "Tipo ocorrência  : Recebimento instrução para alterar endereço do sacado",  // toRetornoRecebimentoInstrucaoAlterarEnderecoSacado
    "Tipo ocorrência  : Endereço do sacado alterado",  // toRetornoEnderecoSacadoAlterado
    "Tipo ocorrência  : Recebimento de instrucão para dispensar juros",  // toRetornoRecebimentoInstrucaoDispensarJuros
    "Tipo ocorrência  : Juros dispensados",  // toRetornoJurosDispensados
    "Tipo ocorrência  : Recebimento de instrução para alterar tipo de cobrança",  // toRetornoRecebimentoInstrucaoAlterarTipoCobranca
    "Tipo ocorrência  : Tipo de cobrança alterado",  // toRetornoTipoCobrancaAlterado
    "Tipo ocorrência  : Recebimento de instrução para protestar título",  // toRetornoRecebimentoInstrucaoProtestar
    "Tipo ocorrência  : Título protestado",  // toRetornoProtestado
    "Tipo ocorrência  : Recebimento de instrução para sustar protesto",  // toRetornoRecebimentoInstrucaoSustarProtesto
    "Tipo ocorrência  : Protesto sustado",  // toRetornoProtestoSustado
    "Instrução codificada",  // toRetornoInstrucaoCodificada
    "Instrução de protesto rejeitada/sustada/pendente",  // toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente
    "Tipo ocorrência  : Despesas com protesto",  // toRetornoDespesasProtesto
    "Tipo ocorrência  : Despesas com sustação de protesto",  // toRetornoDespesasSustacaoProtesto
    "Tipo ocorrência  : Protesto ou sustação estornado",  // toRetornoProtestoOuSustacaoEstornado
    "Tipo ocorrência  : Título encaminhado para cartório",  // toRetornoEncaminhadoACartorio
    "Tipo ocorrência  : Título retirado do cartório",  // toRetornoRetiradoDeCartorio
    "Custas de cartório distribuidor",  // toRetornoCustasCartorioDistribuidor
    "Sustar Protesto e manter em carteira",  // toRetornoSustarProtestoManterCarteira
    "Protestar sem consultas",  // toRetornoProtestarSemConsultas
    "Aguardando autorização para protesto por edital",  // toRetornoAguardoAutorizacaoProtestoEdital
    "Tipo ocorrência  : Título retirado de cartório e manutenção em carteira",  // toRetornoRetiradoCartorioManterCarteira
    "Tipo ocorrência: Título sustado judicialmente",  // toRetornoSustadoJudicialmente
    "Custas de edital",  // toRetornoCustasEdital
    "Tipo ocorrência  : Debitado em conta",  // toRetornoDebitoEmConta
    "Tipo ocorrência  : Débito de tarifas",  // toRetornoDebitoTarifas
    "Tipo ocorrência  : Tarifa Mensal ref. entrada bancos corresp. na carteira",  // toRetornoTarifaMensalEntradaBancoCarteira
    "Tipo ocorrência  : Tarifa Mensal baixas na carteira",  // toRetornoTarifaMensalBaixasCarteira
    "Tipo ocorrência  : Tarifa Mensal baixas em bancos corresp. na cateira",  // toRetornoTarifaMensalBaixasBancoCarteira
    "Tipo ocorrência  : Tarifa Mensal de liquidações na carteira",  // toRetornoTarifaMensalLiquidacoesCarteira
    "Tipo ocorrência  : Tarifa Mensal de liq. em bancos corresp. na carteira",  // toRetornoTarifaMensalLiquidacaoBancaoCarteira
    "Tipo ocorrência: Tarifa emissão aviso de mov. de títulos",  // toRetornoTarifaEmissaoAvisoMovTitulo
    "Tipo ocorrência: Débito mensal de tarifa - aviso mov. títulos",  // toRetornoDebitoMensalAvisoMovTitulo
    "Tipo ocorrência: Entrada confirmada com rateio de crédito",  // toRetornoRegistroConfirmadoRateioCredito
    "Tipo ocorrência: Cheque devolvido",  // toRetornoChequeDevolvido
    "Tipo ocorrência: Entrada confirmada, agruardando avaliação",  // toRetornoRegistroConfirmadoAguardaAvaliacao
    "Tipo ocorrência: Baixa crédio em C/C através do Sispag sem tpitulo corresp.",  // toBaixaCreditoCCSispagSemTitulo
    "Tipo ocorrência: Entr. confirmada cobrança simples - não aceito cobrança contratual",  // toRetornoRegistroConfirmadoNaoAceitoCobrancaContratual
    "Alteração de dados rejeitada",  // toRetornoAlteracaoDadosRejeita
    "Ocorrências do sacado",  // toRetornoOcorrenciasDoSacado
    "Transferencia de carteira / entrada",  // toRetornoTransferenciaCarteiraEntrada
    "Transferencia de carteira / baixa",  // toRetornoTransferenciaCarteiraBaixa
    "Transferência de contrato",  // toRetornoTransferenciaDeContrato
    "Acerto de depositária",  // toRetornoAcertoDepositaria
    "Tipo ocorrência  : Título em ser",  // toRetornoTituloEmSer
    "Tipo ocorrência  : Manutenção de título vencido",  // toRetornoManutencaoTituloVencido
    "Tipo ocorrência  : Outra ocorrência de retorno",  // toRetornoOutrasOcorrencias
    "Alteração de seu número",  // toRetornoAlteracaoSeuNumero
    "Emissão de segunda via de aviso",  // toRetornoEmissao2ViaAviso
    "Não conceder Juros",  // toRetornoNaoConcederJuros
    "Devolução automática",  // toRetornoDevolucaoAutomatica
    "Arquivo Levantamento",  // toRetornoArquivoLevantamento
    "Devolução, título liquidado anteriormente",  // toRetornoDevolucaoLiquidadoAntes
    "Devolvido pelo cartório - erro de informação",  // toRetornoDevolucaoCartorioErroInformacao
    "Cobrança a creditar",  // toRetornoCobrancaACreditar
    "Reembolso e devolução",  // toRetornoReembolsoDevolucao
    "Despesa de aponte",  // toRetornoDespesaAponte
    "Relação de títulos",  // toRetornoRelacaoTitulos
    "Acerto dos dados do rateio de crédito",  // toRetornoAcertoDadosRateio
    "Cancelamento dos dados do rateio",  // toRetornoCancelamentoDadosRateio
};

// Returns the exception instead of throwing it, so the caller has to write throw. The message is
// taken as UTF-8 and each "%s" in it becomes valor; a message without "%s" comes out unchanged.
ErroDeCobranca erroDaCobranca(const char *mensagem, const QString &valor = {})
{
    return ErroDeCobranca(QString::fromUtf8(mensagem).replace(QStringLiteral("%s"), valor));
}

// Gives the characters per line of a layout, and 0 for laOutro. Callers use that 0 as "no width to
// check", so a new layout with a fixed width needs its own case here.
int larguraDoLayout(TLayoutArquivo layout)
{
    switch (layout) {
    case TLayoutArquivo::laCNAB240: return 240;
    case TLayoutArquivo::laCNAB400: return 400;
    case TLayoutArquivo::laOutro: break;
    }
    // Standing after the switch, this also answers a value that has no case. Leaving out a default
    // lets a compiler that checks enumerations point at a layout added later.
    return 0;
}

// The names go into both the width error and the listing. They must stay plain ASCII, since both
// callers read them as Latin-1.
const char *nomeDoLayout(TLayoutArquivo layout)
{
    switch (layout) {
    case TLayoutArquivo::laCNAB240: return "CNAB240";
    case TLayoutArquivo::laCNAB400: return "CNAB400";
    case TLayoutArquivo::laOutro: break;
    }
    return "Outro";
}

// The amount becomes a double for display only; sums are made in Dinheiro before they get here.
// The pattern keeps two decimals and at least one digit before them, so zero is still printed as a
// number.
QString valor(Dinheiro d) { return text::formatFloat(u"#,##0.00", d.paraDouble()); }
// Shows the day without a time. The callers test vazia() first, so an empty date drops its whole
// line instead of reaching this conversion.
QString data(Data d) { return text::dateToStr(d.paraQDate()); }

// Appends the lines of one party: name and document in each of the three cases, then address, bank
// account and cedente code where they are filled. The code belongs to TbolCedente, not to the
// common person type, hence the separate pointer; null leaves that line out.
void linhasDaPessoa(QStringList &r, const TbolPessoa &p, const TbolCedente *cedente)
{
    const QString documento = p.NumeroCPFCGC;
    // The declared type picks the mask, not the length of the number. Under tiOutro the number is
    // shown exactly as stored.
    switch (p.TipoInscricao) {
    case TTipoInscricao::tiPessoaFisica:
        r.append(" Nome / CPF      : " + p.Nome + " / " + FormatarMascara(QStringLiteral("!###\\.###\\.###\\.###\\-##;0; "), documento));
        break;
    case TTipoInscricao::tiPessoaJuridica:
        r.append(" Nome / CNPJ     : " + p.Nome + " / " + FormatarMascara(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), documento));
        break;
    case TTipoInscricao::tiOutro:
        r.append(QString::fromUtf8(" Nome / Inscrição: ") + p.Nome + " / " + documento);
        break;
    }
    // The address fields are joined before trimming, so the line disappears only if all seven are
    // blank. With a single one filled the line is printed, with the separators around the empty
    // ones.
    const TbolEndereco &e = p.Endereco;
    // A postal code has eight digits: the listing's old mask of seven dropped the last one.
    if (!(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado + e.CEP).trimmed().isEmpty())
        r.append(QString::fromUtf8(" Endereço        : ") + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro
                 + " - " + e.Cidade + " - " + e.Estado + " - " + FormatarMascara(QStringLiteral("#####\\-###;0; "), e.CEP));
    // The bank code alone decides here: an agency and account without a bank code are not listed.
    const TbolContaBancaria &c = p.ContaBancaria;
    if (!c.Banco.Codigo().trimmed().isEmpty())
        r.append(" Banco/Ag./Conta : " + c.Banco.Codigo() + "-" + c.Banco.Digito() + " - " + c.Banco.Nome() + " / "
                 + c.CodigoAgencia.trimmed() + " / " + c.NumeroConta.trimmed() + "-" + c.DigitoConta.trimmed());
    // The null test must come first, as the rest dereferences the pointer. Either the code or its
    // digit is enough to print the line: "1234" and "5" give "1234-5".
    if (cedente && !(cedente->CodigoCedente + cedente->DigitoCodigoCedente).trimmed().isEmpty())
        r.append(QString::fromUtf8(" Código cedente  : ") + cedente->CodigoCedente.trimmed() + "-"
                 + cedente->DigitoCodigoCedente.trimmed());
}

// Appends the block of one title, from a blank line to a closing rule, in a fixed order. Blank
// texts and empty dates are skipped, and so are most amounts that are not above zero. The
// occurrence and the document value are printed in any case.
void linhasDoTitulo(QStringList &r, const TbolTitulo &t)
{
    // The labels hold accented letters and are stored as UTF-8, hence the conversion. They are
    // padded to 17 characters before the colon, counted as characters and not bytes, so the values
    // line up in a fixed-width font.
    auto u = [](const char *s) { return QString::fromUtf8(s); };
    r.append(QString());
    r.append(textoDaOcorrencia(t.TipoOcorrencia));
    // The description takes the place of the code when there is one; the code shows only when the
    // description is blank.
    if (!t.OcorrenciaOriginal.trimmed().isEmpty())
        r.append(u("Ocorrênc original: ")
                 + (t.DescricaoOcorrenciaOriginal.trimmed().isEmpty() ? t.OcorrenciaOriginal : t.DescricaoOcorrenciaOriginal));
    if (!t.DescricaoMotivoRejeicaoComando.trimmed().isEmpty())
        r.append(u("Motivo rejeição  : ") + t.DescricaoMotivoRejeicaoComando);
    if (!t.SeuNumero.trimmed().isEmpty())
        r.append(u("Seu número       : ") + t.SeuNumero);
    // DigitoNossoNumero() is called only for a number that has text, so a title without one never
    // asks for its digit.
    if (!t.NossoNumero.trimmed().isEmpty())
        r.append(u("Nosso número     : ") + t.NossoNumero + "-" + t.DigitoNossoNumero());
    if (!t.Carteira.trimmed().isEmpty())
        r.append(u("Carteira         : ") + t.Carteira);
    if (!t.NumeroDocumento.trimmed().isEmpty())
        r.append(u("Número documento : ") + t.NumeroDocumento);
    if (!t.DataDocumento.vazia())
        r.append(u("Data documento   : ") + data(t.DataDocumento));
    if (!t.DataVencimento.vazia())
        r.append(u("Data vencimento  : ") + data(t.DataVencimento));
    if (!t.DataOcorrencia.vazia())
        r.append(u("Data ocorrência  : ") + data(t.DataOcorrencia));
    // This date also decides further down whether the credit amount is listed. There a document of
    // 100.00 with 2.50 of charges, 5.00 of discount and 1.00 of interest gives 93.50.
    if (!t.DataCredito.vazia())
        r.append(u("Data crédito     : ") + data(t.DataCredito));
    // Printed without a test, so a title with a zero value still shows its amount.
    r.append(u("Valor documento  : ") + valor(t.ValorDocumento));
    // The comparisons with it are strict: an amount equal to zero prints no line.
    const Dinheiro zero;
    if (t.ValorDespesaCobranca > zero)
        r.append(u("Despesa cobrança : ") + valor(t.ValorDespesaCobranca));
    if (!t.DataAbatimento.vazia())
        r.append(u("Abatimento até   : ") + data(t.DataAbatimento));
    if (t.ValorAbatimento > zero)
        r.append(u("Valor abatimento : ") + valor(t.ValorAbatimento));
    // The date changes how the same amount is labelled. A discount of 2.00 with a date gives two
    // lines, the limit date and 2.00 per day; without a date it gives one line with 2.00 as the
    // plain discount.
    if (t.ValorDesconto > zero) {
        if (!t.DataDesconto.vazia()) {
            r.append(u("Desconto até     : ") + data(t.DataDesconto));
            r.append(u("Vr. desconto/dia : ") + valor(t.ValorDesconto));
        } else {
            r.append(u("Valor desconto   : ") + valor(t.ValorDesconto));
        }
    }
    // Works like the discount: with a start date the amount is labelled as interest per day,
    // without one as a single sum.
    if (t.ValorMoraJuros > zero) {
        if (!t.DataMoraJuros.vazia()) {
            r.append(u("Juros a partir de: ") + data(t.DataMoraJuros));
            r.append(u("Valor juros/dia  : ") + valor(t.ValorMoraJuros));
        } else {
            r.append(u("Valor mora/juros : ") + valor(t.ValorMoraJuros));
        }
    }
    if (t.ValorOutrosCreditos > zero)
        r.append(u("Outros acréscimos: ") + valor(t.ValorOutrosCreditos));
    if (t.ValorIOF > zero)
        r.append(u("Valor IOF        : ") + valor(t.ValorIOF));
    // The IOF and the fine do not enter the credit.
    if (!t.DataCredito.vazia())
        r.append(u("Valor do crédito : ")
                 + valor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto + t.ValorMoraJuros
                         + t.ValorOutrosCreditos - t.ValorOutrasDespesas));
    if (!t.DataProtesto.vazia())
        r.append(u("Protestar em     : ") + data(t.DataProtesto));
    if (!t.DataBaixa.vazia())
        r.append(u("Baixar em        : ") + data(t.DataBaixa));
    r.append(QStringLiteral("CEDENTE"));
    // The cedente is passed twice, once as a person for the common lines and once under its own
    // type so that its code is listed too.
    linhasDaPessoa(r, t.Cedente, &t.Cedente);
    r.append(QStringLiteral("SACADO"));
    // Null, because the sacado has no cedente code to show.
    linhasDaPessoa(r, t.Sacado, nullptr);
    // The instructions are joined into one text, each followed by a line break. They become a
    // single entry of the listing, so one entry of r can span several printed lines and the entry
    // count is not a line count.
    QString instrucoes;
    for (const QString &l : t.Instrucoes)
        instrucoes += l + u'\n';
    // Testing the joined text drops the heading when the instructions are all blank. If at least
    // one has text, the blank ones between stay as empty lines.
    if (!instrucoes.trimmed().isEmpty()) {
        r.append(u("<INSTRUÇÕES>     :"));
        r.append(instrucoes);
    }
    r.append(QString());
    // Closes the block with a rule of 80 characters, the width of the "=" rules around the
    // listing's header.
    r.append(QString(80, u'-'));
}

}  // namespace

// Uses the enumeration value as the index into the table, so the enumeration must start at 0, have
// no gaps and keep the table's order. A value inserted in the middle needs its text at the same
// place, or the later occurrences take their neighbour's text.
QString textoDaOcorrencia(TTipoOcorrencia tipo)
{
    // at() throws std::out_of_range for a value beyond the table instead of reading past it. The
    // compiler refuses too many texts but accepts too few: the missing ones would be null
    // pointers, which fromUtf8 turns into an empty text.
    return QString::fromUtf8(kTextosDasOcorrencias.at(size_t(tipo)));
}

// Lets callers read the configuration without testing the pointer: with no session in Contexto
// they get a default-built one.
const shell::TConfig &TbolCobranca::Sessao() const
{
    // Static because a reference to it is returned and must outlive the call. It is built once, on
    // first use, and shared by all the collections without a session; being const, none can change
    // it for the others.
    static const shell::TConfig nenhuma;
    return Contexto.Sessao ? *Contexto.Sessao : nenhuma;
}

void gravaLinhasDaRemessa(const QString &NomeArquivo, const QStringList &linhas, TLayoutArquivo escrito)
{
    if (const int largura = larguraDoLayout(escrito)) {
        // Stops at the first line of the wrong width. The index counts from 0, so the message adds
        // 1 to name the line as an editor would.
        for (qsizetype i = 0; i < linhas.size(); ++i)
            if (linhas[i].size() != largura)
                throw ErroDeCobranca(
                    QString::fromUtf8("Arquivo remessa não gerado: a linha %1 tem %2 caracteres e o layout %3 pede %4")
                        .arg(i + 1)
                        .arg(linhas[i].size())
                        .arg(QLatin1String(nomeDoLayout(escrito)))
                        .arg(largura));
    }
    // writeTextFile answers with the reason for a failure, and an empty text means success. Both
    // texts go into the message in one arg call; chained calls would also look for markers inside
    // the path, where a "%1" may occur.
    if (const QString falha = text::writeTextFile(NomeArquivo, linhas); !falha.isEmpty())
        throw ErroDeCobranca(QString::fromUtf8("Não foi possível gravar o arquivo remessa %1: %2").arg(NomeArquivo, falha));
}

// Throws at the first negative amount and names its title. An amount outside the list in the loop
// is not looked at, so a new value written to the files has to be added there.
void recusaValoresNegativos(const TbolCobranca &cobranca)
{
    // Every value field of the files is unsigned: a minus sign would land inside the digits
    // ("000000000-500"), which a bank refuses or reads as another amount.
    for (qsizetype i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TbolTitulo &t = cobranca.Titulos.Items(i);
        // Strictly below zero: a zero amount, such as a title without discount, passes.
        for (const Dinheiro &v : {t.ValorDocumento, t.ValorMoraJuros, t.ValorDesconto, t.ValorIOF, t.ValorAbatimento})
            if (v < Dinheiro())
                throw ErroDeCobranca(QString::fromUtf8("Título %1 com valor negativo").arg(identificacaoDoTitulo(t)));
    }
}

// Builds and writes the remittance in a fixed order: checks first, then the driver, then the file.
// It returns false when the driver does, before gravaLinhasDaRemessa is reached, and throws when a
// check or the writing fails.
bool TbolCobranca::GerarRemessa()
{
    // Must come first: the bank is taken from Items(0) below, which needs at least one title.
    if (Titulos.Count() == 0)
        throw erroDaCobranca("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    // Runs before the driver, so no line is built from a collection that will be refused.
    recusaValoresNegativos(*this);
    QStringList linhas;
    // A test remittance is kept as it is; any other type becomes tmRemessa, including the
    // tmRetorno that an earlier LerRetorno left on this object. The driver receives the collection
    // with the type already settled, and the change stays after the call.
    if (TipoMovimento != TTipoMovimento::tmRemessa && TipoMovimento != TTipoMovimento::tmRemessaTeste)
        TipoMovimento = TTipoMovimento::tmRemessa;
    // The first title's bank writes every title, whatever their own bank.
    const QString banco = codigoDoBancoDoTitulo(Titulos.Items(0));
    // The lines are collected in memory and not yet written, which is what allows the width check
    // on the whole set.
    if (!chamaGerarRemessa(banco, *this, linhas))
        return false;
    // A peer reads the file by position: a line of another width would shift every field.
    // A bank that has one layout only writes it whatever the collection says: the file's first
    // line tells which of the two layouts every line must keep.
    TLayoutArquivo escrito = LayoutArquivo;
    // With CNAB240 in the collection and a first line of 400, escrito becomes CNAB400 and every
    // line must have 400. A first line of 399 matches neither width, so escrito keeps the
    // collection's layout and the check refuses the file. Under laOutro the width is 0, so nothing
    // is compared here or later.
    if (larguraDoLayout(escrito) && !linhas.isEmpty() && linhas[0].size() != larguraDoLayout(escrito)) {
        if (linhas[0].size() == larguraDoLayout(TLayoutArquivo::laCNAB400))
            escrito = TLayoutArquivo::laCNAB400;
        else if (linhas[0].size() == larguraDoLayout(TLayoutArquivo::laCNAB240))
            escrito = TLayoutArquivo::laCNAB240;
    }
    // Gets escrito, not LayoutArquivo: the layout found from the lines serves this check and is
    // not stored in the collection.
    gravaLinhasDaRemessa(NomeArquivo, linhas, escrito);
    return true;
}

// Fills the collection from the file at NomeArquivo. It returns false for a file of fewer than
// three lines and throws for one that is absent, unreadable or of an unrecognised layout. True
// means the header was accepted and the driver ran to its end without throwing.
bool TbolCobranca::LerRetorno()
{
    // Cleared before the first check, so a failed read leaves an empty collection and not the
    // titles of the previous file.
    Titulos.Limpar();
    // isFile() is false for a folder as well, so a path to one gets the same message as an absent
    // file.
    if (!QFileInfo(NomeArquivo).isFile())
        throw erroDaCobranca("O arquivo %s não foi localizado", NomeArquivo);
    QFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroDeCobranca(
            QString::fromUtf8("Não foi possível ler o arquivo %1: %2").arg(NomeArquivo, arquivo.errorString()));
    // The file's own bytes: the driver decodes the fields it reads, never the whole file.
    const LinhasDoRetorno linhas(arquivo.readAll());
    // Returns before the layout and the movement type are set, so both keep their earlier values.
    // It also ensures that first() below has a line to give.
    if (linhas.size() < 3)
        return false;
    // A view owns no bytes, so linhas has to stay alive and unchanged while primeira is in use.
    const QByteArrayView primeira = linhas.first();
    QString banco;
    // The length in bytes picks the layout, whatever LayoutArquivo held before; it is overwritten
    // in each of the three branches. It is set before the header is checked, so it also stays
    // after a refusal.
    if (primeira.size() == 240) {
        LayoutArquivo = TLayoutArquivo::laCNAB240;
        // Index 142 is column 143 counted from 1. Any other character there means the file is not
        // a return, even though its width is right.
        if (primeira[142] != '2')
            throw ErroDeCobranca(NomeArquivo + QString::fromUtf8(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        // In this layout the bank code is the first three columns: a line starting with "001"
        // gives "001", leading zeros included.
        banco = text::fromWindows1252(primeira.first(3));
    } else if (primeira.size() == 400) {
        LayoutArquivo = TLayoutArquivo::laCNAB400;
        // All 19 bytes must match, in capitals and without accents, so a 400-column file of
        // another kind is refused here.
        if (!primeira.startsWith("02RETORNO01COBRANCA"))
            throw ErroDeCobranca(NomeArquivo + QString::fromUtf8(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        // Bytes 76 to 78, columns 77 to 79 counted from 1. The length of 400 was just tested, so
        // the slice stays within the line.
        banco = text::fromWindows1252(primeira.sliced(76, 3));
    } else {
        // Set before throwing, so a listing made after the refusal shows the layout as "Outro".
        LayoutArquivo = TLayoutArquivo::laOutro;
        throw ErroDeCobranca(NomeArquivo
                             + QString::fromUtf8(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    // Set only after the header is accepted and before the driver runs, so the driver finds the
    // collection already marked as a return. A refused file leaves the earlier type in place.
    TipoMovimento = TTipoMovimento::tmRetorno;
    // The three characters as they stand: a return names its bank exactly.
    chamaLerRetorno(banco, *this, linhas);
    return true;
}

// Builds the listing from what the collection holds at the moment and writes no file, so it serves
// after a remittance as well as after a return. The result is a list of entries, and the one with
// a title's instructions may contain line breaks.
QStringList TbolCobranca::GerarRelatorio() const
{
    QStringList r;
    r.append(QString(80, u'='));
    r.append(QString());
    r.append("Nome do arquivo  : " + NomeArquivo);
    r.append(QString::fromUtf8("Número do arquivo: ") + text::format(u"%d", {NumeroArquivo}));
    // A date 0 is the day count's zero, as the original's date-and-time text shows it.
    r.append("Data do arquivo  : "
             + (DataArquivo.vazia() ? text::dateToStr(QDate(1899, 12, 30)) : text::dateTimeToStr(DataArquivo.paraQDateTime())));
    r.append(QStringLiteral("Layout do arquivo: ") + QLatin1String(nomeDoLayout(LayoutArquivo)));
    // Preset so that tmOutro, and a value without a case, both show "Outro".
    const char *movimento = "Outro";
    switch (TipoMovimento) {
    case TTipoMovimento::tmRemessa: movimento = "Remessa"; break;
    case TTipoMovimento::tmRetorno: movimento = "Retorno"; break;
    case TTipoMovimento::tmRemessaTeste: movimento = "Remessa - Teste"; break;
    case TTipoMovimento::tmRetornoTeste: movimento = "Retorno - Teste"; break;
    case TTipoMovimento::tmOutro: break;
    }
    r.append(QStringLiteral("Tipo de movimento: ") + QLatin1String(movimento));
    r.append(QString());
    r.append(QString(80, u'='));
    // Titles come in the collection's order; an empty collection yields the header alone.
    for (qsizetype i = 0; i < Titulos.Count(); ++i)
        linhasDoTitulo(r, Titulos.Items(i));
    return r;
}

}  // namespace cv::collection
