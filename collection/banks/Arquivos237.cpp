/*
 * Writes the remittance of bank 237 from a list of titles and reads the bank's return back into
 * such a list, both as 400-column records laid out by named tables. Writing takes the header from
 * the first title, then puts out one detail per title and a trailer, numbered in a single
 * sequence. Reading checks width, identification and bank before it takes a detail, then builds
 * one title per detail line. The occurrence code decides the title's kind, and the kind decides
 * whether a rejection reason is read. The code tables serve both the reader and the lists handed
 * to callers.
 */
#include "collection/banks/Arquivos237.h"
#include "collection/banks/Arquivos400.h"

#include "collection/Instalacao.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/Registros.h"
#include "collection/engine/Rotinas.h"
#include "shell/Config.h"

#include <map>

namespace cv::collection {

// Named, not anonymous: the bank files share one unity source.
namespace arquivos237 {

// Kept as text because the return's header and the zero-filled code of each title are compared
// with it as strings.
const QString kBanco = QStringLiteral("237");
// Goes into the remittance header as NomeBanco as well as into messages, so a change here alters
// the file itself.
const QString kNome = QStringLiteral("BRADESCO");

ErroDeCobranca erro(const char *mensagem)
{
    return ErroDeCobranca(QString::fromUtf8(mensagem));
}

// Two of these kinds, toRetornoRegistroRecusado and toRetornoComandoRecusado, make lerRetorno237
// read a rejection reason, so codes 3, 24, 27, 30, 32 and 99 lead to one. Codes 35, 68 and 69 have
// a text in kDescricoes but no case here, and end as toRetornoOutrasOcorrencias.
TTipoOcorrencia tipoDaOcorrencia(qint64 codigo)
{
    switch (codigo) {
    case 2: return TTipoOcorrencia::toRetornoRegistroConfirmado;
    case 3: case 24: case 99: return TTipoOcorrencia::toRetornoRegistroRecusado;
    case 6: return TTipoOcorrencia::toRetornoLiquidado;
    case 9: case 10: return TTipoOcorrencia::toRetornoBaixado;
    case 11: return TTipoOcorrencia::toRetornoTituloEmSer;
    case 12: return TTipoOcorrencia::toRetornoAbatimentoConcedido;
    case 13: return TTipoOcorrencia::toRetornoAbatimentoCancelado;
    case 14: return TTipoOcorrencia::toRetornoVencimentoAlterado;
    // Codes 6, 15 and 17 keep three separate kinds, so a test for toRetornoLiquidado alone does
    // not catch 15 or 17.
    case 15: return TTipoOcorrencia::toRetornoLiquidadoEmCartorio;
    case 17: return TTipoOcorrencia::toRetornoLiquidadoSemRegistro;
    case 18: return TTipoOcorrencia::toRetornoAcertoDepositaria;
    case 19: return TTipoOcorrencia::toRetornoRecebimentoInstrucaoProtestar;
    case 20: return TTipoOcorrencia::toRetornoRecebimentoInstrucaoSustarProtesto;
    case 21: return TTipoOcorrencia::toRetornoDadosAlterados;
    case 23: return TTipoOcorrencia::toRetornoEncaminhadoACartorio;
    case 27: case 30: case 32: return TTipoOcorrencia::toRetornoComandoRecusado;
    case 28: return TTipoOcorrencia::toRetornoDebitoTarifas;
    case 33: return TTipoOcorrencia::toRetornoRecebimentoInstrucaoAlterarDados;
    case 34: return TTipoOcorrencia::toRetornoRetiradoDeCartorio;
    default: return TTipoOcorrencia::toRetornoOutrasOcorrencias;
    }
}

// By the code as the file carries it: two blanks or an unknown code have no text.
const std::map<QString, const char *> kDescricoes = {
    {"02", "Entrada Confirmada"},
    {"03", "Entrada Rejeitada"},
    {"06", "Liquidação  normal"},
    {"09", "Baixado Automaticamente via Arquivo"},
    {"10", "Baixado conforme instruções da Agência"},
    {"11", "Em Ser - Arquivo de Títulos pendentes"},
    {"12", "Abatimento Concedido"},
    {"13", "Abatimento Cancelado"},
    {"14", "Vencimento Alterado"},
    {"15", "Liquidação em Cartório"},
    {"17", "Liquidação após baixa ou Título não registrado"},
    {"18", "Acerto de Depositária"},
    {"19", "Confirmação Recebimento Instrução de Protesto"},
    {"20", "Confirmação Recebimento Instrução Sustação de Protesto"},
    {"21", "Acerto do Controle do Participante"},
    {"23", "Entrada do Título em Cartório"},
    {"24", "Entrada rejeitada por CEP Irregular"},
    {"27", "Baixa Rejeitada"},
    {"28", "Débito de tarifas/custas"},
    {"30", "Alteração de Outros Dados Rejeitados"},
    {"32", "Instrução Rejeitada"},
    {"33", "Confirmação Pedido Alteração Outros Dados"},
    {"34", "Retirado de Cartório e Manutenção Carteira"},
    {"35", "Desagendamento do débito automático"},
    {"68", "Acerto dos dados do rateio de Crédito"},
    {"69", "Cancelamento dos dados do rateio"},
};

// By the code read as a number; each text carries its code.
const std::map<qint64, const char *> kMotivos = {
    {2, "02-Código do registro detalhe inválido"},
    {3, "03-Código da ocorrência inválida"},
    {4, "04-Código de ocorrência não permitida para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência/conta/Digito - Inválido"},
    {8, "08-Nosso número inválido"},
    {9, "09-Nosso número duplicado"},
    {10, "10-Carteira inválida"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {20, "20-Valor do Título inválido"},
    {21, "21-Espécie do Título inválido"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data da emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido para protesto não permitido para título"},
    {43, "43-Prazo para baixa e devolução inválido"},
    {44, "44-Agência Cedente não prevista"},
    {45, "45-Nome do Sacado inválido"},
    {46, "46-Tipo/num. de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP irregular"},
    {50, "50-CEP irregular - Banco correspondente"},
    {53, "53-Nº de inscrição do Sacador/avalista inválidos  (CPF/CGC)"},
    {54, "54-Sacador/avalista não informado"},
    {63, "63-Entrada para Título já cadastrado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Sacado"},
    {71, "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {73, "73-Débito não agendado -  Data de vencimento inválida"},
    {74, "74-Débito não agendado - Conforme seu pedido, Título não registrado"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    {86, "86-Seu número do documento inválido"},
};

// Empty parts still bring their separator: a street and a district with no number or complement
// between them end up three spaces apart.
QString enderecoDoSacado(const TbolTitulo &t)
{
    const TbolEndereco &e = t.Sacado.Endereco;
    return QStringList{e.Rua, e.Numero, e.Complemento, e.Bairro, e.Cidade, e.Estado}.join(u' ');
}

// Fields of the return's detail, found once per process.
struct CamposDoDetalhe {
    // Places of the fields in the layout record; none is negative once the constructor has
    // returned, so the reader uses them without a test.
    int tipo, documento, carteira, agencia, conta, digitoConta, numeroDocumento, nossoNumero, ocorrencia,
        codigoOcorrencia, dataOcorrencia, valorDocumento, despesa, outrasDespesas, iof, abatimento, desconto, juros,
        outrosCreditos, dataCredito, motivo, codigoMotivo;

    // Throws on the first name the table lacks. As the object is made before the loop over the
    // details, a table that disagrees with the reader stops even a file that has no detail.
    explicit CamposDoDetalhe(const text::RecordLayout &r)
    {
        auto f = [&](const char16_t *nome) {
            const int i = r.field(nome);
            if (i < 0)
                throw erro("Tabela 237-cnab400-retorno sem um campo do detalhe");
            return i;
        };
        tipo = f(u"TipoInscricao");
        documento = f(u"CpfCnpj");
        carteira = f(u"Carteira");
        agencia = f(u"CodigoAgencia");
        conta = f(u"NumeroConta");
        digitoConta = f(u"DigitoConta");
        numeroDocumento = f(u"NumeroDocumento");
        nossoNumero = f(u"NossoNumero");
        // The occurrence is read twice: as text for the lookup in kDescricoes and as a number for
        // tipoDaOcorrencia. The reason is split in the same way, into motivo and codigoMotivo.
        ocorrencia = f(u"OcorrenciaOriginal");
        codigoOcorrencia = f(u"CodigoOcorrencia");
        dataOcorrencia = f(u"DataOcorrencia");
        valorDocumento = f(u"ValorDocumento");
        despesa = f(u"ValorDespesaCobranca");
        outrasDespesas = f(u"ValorOutrasDespesas");
        iof = f(u"ValorIOF");
        abatimento = f(u"ValorAbatimento");
        desconto = f(u"ValorDesconto");
        juros = f(u"ValorMoraJuros");
        outrosCreditos = f(u"ValorOutrosCreditos");
        dataCredito = f(u"DataCredito");
        motivo = f(u"MotivoRejeicao");
        codigoMotivo = f(u"CodigoMotivoRejeicao");
    }
};

// The field holds a count of cents, so 1234 there stands for 12,34.
Dinheiro centavos(const text::ParsedRecord &r, int campo)
{
    return Dinheiro::deCentavos(r.cents(campo));
}

}  // namespace arquivos237

using namespace arquivos237;

// Every failure is an exception; the result is true otherwise. The layout is tested before linhas
// is cleared, so a refused layout leaves the caller's list as it was. A later failure, such as a
// title of another bank, can leave the records written so far in linhas, so its content counts
// only after a normal return.
bool gerarRemessa237(TbolCobranca &c, QStringList &linhas)
{
    switch (c.LayoutArquivo) {
    case TLayoutArquivo::laCNAB240:
        throw ErroDeCobranca(
            QString::fromUtf8("A geração de arquivo de remessa para o %s não está está disponível para o layout laCNAB240")
                .replace(QStringLiteral("%s"), kNome));
    case TLayoutArquivo::laOutro: throw erro("Layout de arquivo inválido. Diferente de laCNAB400");
    case TLayoutArquivo::laCNAB400: break;
    }
    linhas.clear();
    const text::FileLayout &layout = layoutDeArquivo(QStringLiteral("237-cnab400-remessa"));
    // Read once for the whole file, so all its titles follow the same setting.
    const bool instrucoesZeradas = instalacao::instrucoesZeradasNaRemessa(c.Sessao());
    // The title the address hook reads. It is shared between the loop and the lambda below and
    // stays null until the first pass of the loop.
    const TbolTitulo *atual = nullptr;
    // Just the detail writer is given these hooks, since the header and the trailer are written
    // while no title is current.
    const text::FieldHooks ganchos{
        {QStringLiteral("EnderecoDoSacado"), [&](const text::RecordWriter &) { return enderecoDoSacado(*atual); }}};
    comRegistros([&] {
        // The one header speaks for the file with the first title's payee; each detail then
        // carries the account of its own title.
        const TbolTitulo &primeiro = c.Titulos.Items(0);
        const TbolContaBancaria &contaDoPrimeiro = primeiro.Cedente.ContaBancaria;
        text::RecordWriter header(layout, u"header");
        const QString convenio = contaDoPrimeiro.Convenio.trimmed();
        // An agreement that is empty or all blanks gives way to the payee's code, which is trimmed
        // too.
        header.set(u"CodigoEmpresa", convenio.isEmpty() ? primeiro.Cedente.CodigoCedente.trimmed() : convenio)
            .set(u"NomeCedente", primeiro.Cedente.Nome)
            .set(u"CodigoBanco", contaDoPrimeiro.Banco.Codigo())
            .set(u"NomeBanco", kNome)
            .setDate(u"DataArquivo", c.DataArquivo.paraQDate())
            .setInteger(u"NumeroArquivo", c.NumeroArquivo);
        linhas.append(header.write(identificacaoDoTitulo(primeiro)));

        text::RecordWriter detalhe(layout, u"detalhe", &ganchos);
        for (qsizetype i = 0; i < c.Titulos.Count(); ++i) {
            const TbolTitulo &t = c.Titulos.Items(i);
            const TbolContaBancaria &conta = t.Cedente.ContaBancaria;
            // The code is filled with zeros to three characters before the comparison. The first
            // title is tested here as well, because the header was written from it without this
            // check.
            if (Formatar(conta.Banco.Codigo(), 3, false, u'0') != kBanco)
                throw ErroDeCobranca(QString::fromUtf8("Titulo não pertence ao banco %1 - %2").arg(kBanco, kNome));
            // Has to come before the write below: set later, the hook would give a title the
            // address of the one before it.
            atual = &t;
            // The remittance screen puts the instruction pair into OcorrenciaOriginal for this bank.
            const QString ocorrencia = instrucoesZeradas ? QString() : t.OcorrenciaOriginal;
            // One writer serves all the titles, so each field is set on each pass; one set under a
            // condition could keep the value of the title before. The instruction pair is cut in
            // two: "0605" gives "06" and "05", "06" gives "06" and an empty text, and zeroed
            // instructions give two empty texts. The sequence starts at 2 because the header is
            // record 1.
            detalhe.set(u"Carteira", t.Carteira)
                .set(u"CodigoAgencia", conta.CodigoAgencia)
                .set(u"NumeroConta", conta.NumeroConta)
                .set(u"DigitoConta", conta.DigitoConta)
                .set(u"SeuNumero", t.SeuNumero)
                .set(u"NossoNumero", t.NossoNumero)
                .setDate(u"DataVencimento", t.DataVencimento.paraQDate())
                .setNumber(u"ValorDocumento", t.ValorDocumento.paraDouble())
                .setDate(u"DataDocumento", t.DataDocumento.paraQDate())
                .set(u"PrimeiraInstrucao", ocorrencia.mid(0, 2))
                .set(u"SegundaInstrucao", ocorrencia.mid(2, 2))
                .setNumber(u"ValorMoraJuros", t.ValorMoraJuros.paraDouble())
                .set(u"TipoSacado", nomeDoTipoDeInscricao(t.Sacado.TipoInscricao))
                .set(u"CpfCnpjSacado", t.Sacado.NumeroCPFCGC)
                .set(u"NomeSacado", t.Sacado.Nome)
                .set(u"CepSacado", t.Sacado.Endereco.CEP)
                .setInteger(u"Sequencia", i + 2);
            linhas.append(detalhe.write(identificacaoDoTitulo(t)));
        }
        text::RecordWriter trailer(layout, u"trailer");
        // Follows the last detail: with three titles the details are 2, 3 and 4 and the trailer is
        // 5.
        trailer.setInteger(u"Sequencia", c.Titulos.Count() + 2);
        linhas.append(trailer.write(QStringLiteral("(trailer)")));
    });
    return true;
}

// Replaces the titles of the collection with those of the return. The old ones are dropped first,
// so they are gone even when the file is then refused, and a malformed detail can leave the titles
// read before it in the list.
bool lerRetorno237(TbolCobranca &c, const LinhasDoRetorno &linhas)
{
    c.Titulos.Limpar();
    if (linhas.isEmpty())
        throw erro("O retorno está vazio. Não há dados para processar");
    const QByteArrayView primeira = linhas.first();
    // A 240-column file gets a message of its own and leaves LayoutArquivo alone; any other wrong
    // width sets it to laOutro.
    if (primeira.size() == 240)
        throw ErroDeCobranca(
            QString::fromUtf8("A leitura de arquivo de retorno para o %s não está está disponível para o layout laCNAB240")
                .replace(QStringLiteral("%s"), kNome));
    if (primeira.size() != 400) {
        c.LayoutArquivo = TLayoutArquivo::laOutro;
        throw ErroDeCobranca(QString::fromUtf8("Tamanho de registro inválido: %1").arg(primeira.size()));
    }
    c.LayoutArquivo = TLayoutArquivo::laCNAB400;
    const text::FileLayout &layout = layoutDeArquivo(QStringLiteral("237-cnab400-retorno"));
    comRegistros([&] {
        const text::ParsedRecord header(layout.record(u"header"), primeira, 1, layout.name());
        // Tested before the bank, so a file of another kind is reported by its name and not as a
        // return of another bank.
        if (header.text(u"Identificacao") != QLatin1String("02RETORNO01COBRANCA"))
            throw ErroDeCobranca(c.NomeArquivo + QString::fromUtf8(" não é um arquivo de retorno de cobrança"));
        if (header.text(u"CodigoBanco") != kBanco)
            throw ErroDeCobranca(QString::fromUtf8("Este não é um retorno de cobrança do banco %1 - %2").arg(kBanco, kNome));
        const QString nomeCedente = header.text(u"NomeCedente");
        c.DataArquivo = Data::de(header.date(u"DataArquivo"));
        c.NumeroArquivo = qint32(header.integer(u"NumeroArquivo"));

        const text::RecordLayout &registro = layout.record(u"detalhe");
        // Built on the first call and kept for later ones. If the constructor throws, nothing is
        // kept and the next call tries again.
        static const CamposDoDetalhe f(registro);
        // The first line is the header and the last is taken as the trailer without being looked
        // at: of five lines, indexes 1 to 3 are visited.
        for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
            const QByteArrayView linha = linhas[i];
            // Records of other types between header and trailer are passed over, not refused.
            if (!linha.startsWith('1'))
                continue;
            const text::ParsedRecord d(registro, linha, int(i + 1), layout.name());
            // Owned here until it is complete, so an exception in a field frees it and no
            // half-read title enters the list.
            auto novo = std::make_unique<TbolTitulo>();
            TbolTitulo &t = *novo;
            t.Cedente.TipoInscricao = tipoDeInscricaoLido(d.text(f.tipo));
            t.Cedente.NumeroCPFCGC = d.text(f.documento);
            t.Cedente.Nome = nomeCedente;
            t.Cedente.ContaBancaria.Banco.setCodigo(kBanco);
            t.Cedente.ContaBancaria.CodigoAgencia = d.text(f.agencia);
            t.Cedente.ContaBancaria.NumeroConta = d.text(f.conta);
            t.Cedente.ContaBancaria.DigitoConta = d.text(f.digitoConta);
            // The return carries no payer: the payer repeats the payee.
            t.Sacado.TipoInscricao = t.Cedente.TipoInscricao;
            t.Sacado.NumeroCPFCGC = t.Cedente.NumeroCPFCGC;
            t.Sacado.Nome = nomeCedente;
            t.Sacado.ContaBancaria.Banco.setCodigo(kBanco);
            t.Carteira = d.text(f.carteira);
            t.NumeroDocumento = d.text(f.numeroDocumento);
            t.NossoNumero = d.text(f.nossoNumero);
            t.OcorrenciaOriginal = d.text(f.ocorrencia);
            // "06" becomes "06-Liquidação  normal"; a code without a text leaves the description
            // as the new title had it.
            const auto descricao = kDescricoes.find(t.OcorrenciaOriginal);
            if (descricao != kDescricoes.end())
                t.DescricaoOcorrenciaOriginal = t.OcorrenciaOriginal + u'-' + QString::fromUtf8(descricao->second);
            t.TipoOcorrencia = tipoDaOcorrencia(d.integer(f.codigoOcorrencia));
            t.DataOcorrencia = Data::de(d.date(f.dataOcorrencia));
            t.ValorDocumento = centavos(d, f.valorDocumento);
            t.ValorDespesaCobranca = centavos(d, f.despesa);
            t.ValorOutrasDespesas = centavos(d, f.outrasDespesas);
            t.ValorIOF = centavos(d, f.iof);
            t.ValorAbatimento = centavos(d, f.abatimento);
            t.ValorDesconto = centavos(d, f.desconto);
            t.ValorMoraJuros = centavos(d, f.juros);
            t.ValorOutrosCreditos = centavos(d, f.outrosCreditos);
            // Zeros until the bank credits the title: no date.
            t.DataCredito = Data::de(d.date(f.dataCredito));
            // Depends on TipoOcorrencia having been set above. For other kinds the reason column
            // is not read, so its content cannot stop the file.
            if (t.TipoOcorrencia == TTipoOcorrencia::toRetornoRegistroRecusado
                || t.TipoOcorrencia == TTipoOcorrencia::toRetornoComandoRecusado) {
                t.MotivoRejeicaoComando = d.text(f.motivo);
                // Code 16 gives its text from the table; an unlisted reason read as "99" gives
                // "99-Outros motivos".
                const auto motivo = kMotivos.find(d.integer(f.codigoMotivo));
                t.DescricaoMotivoRejeicaoComando = motivo != kMotivos.end()
                                                       ? QString::fromUtf8(motivo->second)
                                                       : t.MotivoRejeicaoComando + QStringLiteral("-Outros motivos");
            }
            c.Titulos.Adicionar(std::move(novo));
        }
    });
    return true;
}

// The keys have two digits each, so their text order is also their numeric order. Code 99 is not
// in the result: tipoDaOcorrencia knows it, but kDescricoes has no text for it.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno237()
{
    QList<OcorrenciaDeRetorno> r;
    for (const auto &[codigo, texto] : arquivos237::kDescricoes) {
        const TTipoOcorrencia t = arquivos237::tipoDaOcorrencia(codigo.toLongLong());
        r << OcorrenciaDeRetorno{codigo, QString::fromUtf8(texto), ocorrenciaLiquidada(t)};
    }
    return r;
}

// The code is cut from the front of the text, so the text of {2, "02-..."} yields "02". A new
// entry must begin with its two digits, equal to its key.
QList<MotivoDeRejeicao> motivosDeRejeicao237()
{
    QList<MotivoDeRejeicao> r;
    for (const auto &motivo : arquivos237::kMotivos) {
        const QString descricao = QString::fromUtf8(motivo.second);
        r << MotivoDeRejeicao{descricao.left(2), descricao};
    }
    return r;
}

}  // namespace cv::collection
