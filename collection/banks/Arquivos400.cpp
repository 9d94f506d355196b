/*
 * Writes and reads CNAB 400 files through one shared frame, steered by a bank's Remessa400 or
 * Retorno400 row and by the layout table found under the bank's code. The writer takes the header
 * from the first title, adds one or two records per title and closes with a trailer whose totals
 * and sequence come from the same loop. The reader checks length, header and bank before it
 * touches a detail, then builds one title per detail line. Refusals travel as ErroDeCobranca, so
 * both frames answer only true when they return. The publishing functions at the end wrap the
 * frames in lambdas that keep pointers to the rows, so the rows must live as long as the
 * registered rule.
 */
#include "collection/banks/Arquivos400.h"

#include "collection/banks/RegistroDeBanco.h"
#include "collection/banks/RegrasDosBancos.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/Registros.h"
#include "collection/engine/Rotinas.h"

#include <cmath>

namespace cv::collection {

// Named, not anonymous: the bank files share one unity source.
namespace arquivos400 {

// "001" with "remessa" gives "001-cnab400-remessa", the name under which layoutDeArquivo is asked
// for the table; a bank's row and its table meet only through this spelling.
QString layoutDoBanco400(const char *banco, const char *direcao)
{
    return QLatin1String(banco) + QStringLiteral("-cnab400-") + QLatin1String(direcao);
}

// Called for each title inside the writing loop, not beforehand: when a later title belongs to
// another bank, the header and the earlier titles are already in the list as the exception leaves.
void testaBanco400(const char *banco, const char *nome, const TbolTitulo &t)
{
    if (Formatar(t.Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0') != QLatin1String(banco))
        throw ErroDeCobranca(QString::fromUtf8("Titulo não pertence ao banco %1 - %2")
                                 .arg(QLatin1String(banco), QString::fromUtf8(nome)));
}

// A missing table and a missing key end alike in semCodigo, which may itself be nullptr. The
// remittance relies on that: a null command means refusal, while a row without a kind table writes
// its especieSemCodigo for every title.
template <class Mapa, class Chave>
const char *codigoDe(const Mapa *m, Chave k, const char *semCodigo)
{
    if (!m)
        return semCodigo;
    const auto it = m->find(k);
    return it != m->end() ? it->second : semCodigo;
}

// Header, detail and trailer share these names, so a bank's table can place the payee in whichever
// record needs it. Header and trailer receive the first title's payee and account; each detail
// receives its own title's.
void conta400(RegistroDeBanco &r, const TbolTitulo &t)
{
    const TbolContaBancaria &c = t.Cedente.ContaBancaria;
    r.set(u"TipoCedente", nomeDoTipoDeInscricao(t.Cedente.TipoInscricao))
        .set(u"CpfCnpjCedente", t.Cedente.NumeroCPFCGC)
        .set(u"CodigoCedente", t.Cedente.CodigoCedente)
        .set(u"DigitoCedente", t.Cedente.DigitoCodigoCedente)
        .set(u"NomeCedente", t.Cedente.Nome)
        .set(u"CodigoAgencia", c.CodigoAgencia)
        .set(u"DigitoAgencia", c.DigitoAgencia)
        .set(u"NumeroConta", c.NumeroConta)
        .set(u"DigitoConta", c.DigitoConta)
        .set(u"CodigoBanco", c.Banco.Codigo());
}

// The detail's fields by their place in the bank's table, found once per file: a return of
// 100,000 titles reads them on every line.
struct CamposDoDetalhe400 {
    // Indexes belong to the very record passed in; using them on a ParsedRecord of another record
    // would read other columns. A field the bank's table lacks is kept as a negative index, not
    // treated as an error here.
    explicit CamposDoDetalhe400(const text::RecordLayout &r)
        : tipoInscricao(r.field(u"TipoInscricao")), cpfCnpj(r.field(u"CpfCnpj")), codigoAgencia(r.field(u"CodigoAgencia")),
          numeroConta(r.field(u"NumeroConta")), digitoConta(r.field(u"DigitoConta")), codigoCedente(r.field(u"CodigoCedente")),
          seuNumero(r.field(u"SeuNumero")), nossoNumero(r.field(u"NossoNumero")), carteira(r.field(u"Carteira")),
          ocorrenciaOriginal(r.field(u"OcorrenciaOriginal")), codigoOcorrencia(r.field(u"CodigoOcorrencia")),
          motivoRejeicao(r.field(u"MotivoRejeicao")), dataOcorrencia(r.field(u"DataOcorrencia")),
          dataCredito(r.field(u"DataCredito")), dataRecebimento(r.field(u"DataRecebimento")),
          numeroDocumento(r.field(u"NumeroDocumento")), valorDocumento(r.field(u"ValorDocumento")),
          valorDespesaCobranca(r.field(u"ValorDespesaCobranca")), valorIOF(r.field(u"ValorIOF")),
          valorAbatimento(r.field(u"ValorAbatimento")), valorDesconto(r.field(u"ValorDesconto")),
          valorMoraJuros(r.field(u"ValorMoraJuros")), valorOutrosCreditos(r.field(u"ValorOutrosCreditos")),
          nomeSacado(r.field(u"NomeSacado")), dataVencimento(r.field(u"DataVencimento"))
    {
    }
    // A new field needs its name here and its lookup in the constructor; declared only here, it
    // would hold an indeterminate index.
    int tipoInscricao, cpfCnpj, codigoAgencia, numeroConta, digitoConta, codigoCedente, seuNumero, nossoNumero, carteira,
        ocorrenciaOriginal, codigoOcorrencia, motivoRejeicao, dataOcorrencia, dataCredito, dataRecebimento, numeroDocumento,
        valorDocumento, valorDespesaCobranca, valorIOF, valorAbatimento, valorDesconto, valorMoraJuros, valorOutrosCreditos,
        nomeSacado, dataVencimento;
};

}  // namespace arquivos400

using namespace arquivos400;

// Each title passes the bank test and the command lookup before its record is built, so a refused
// title adds no line of its own. The layout of the collection matters only when the row sets
// soEsteLayout; otherwise the caller chooses when to come here.
bool gerarRemessaCNAB400(const Remessa400 &b, TbolCobranca &c, QStringList &linhas)
{
    // Cleared before the checks, so a collection refused by them leaves an empty list and not the
    // lines of an earlier run.
    linhas.clear();
    if (b.soEsteLayout && c.LayoutArquivo != TLayoutArquivo::laCNAB400)
        throw ErroDeCobranca(QString::fromUtf8(b.soEsteLayout));
    // The header and trailer read Items(0), so an empty collection has to stop here.
    if (c.Titulos.Count() == 0)
        throw ErroDeCobranca(QString::fromUtf8("Não há títulos para gerar remessa"));
    const text::FileLayout &layout = layoutDeArquivo(layoutDoBanco400(b.banco, "remessa"));
    comRegistros([&] {
        const TbolTitulo &primeiro = c.Titulos.Items(0);
        RegistroDeBanco h(layout, u"header");
        conta400(h, primeiro);
        h.data(u"DataProcessamento", primeiro.DataProcessamento)
            .data(u"DataArquivo", c.DataArquivo)
            .inteiro(u"NumeroArquivo", c.NumeroArquivo);
        linhas.append(h.write(identificacaoDoTitulo(primeiro)));

        // The trailer gets both sums and the bank's table decides which is printed. Titles of
        // 100,00 and -20,00 give a total of 80,00 and positivos of 100,00.
        Dinheiro total, positivos;
        const qsizetype porTitulo = b.mensagem ? 2 : 1;
        for (qsizetype i = 0; i < c.Titulos.Count(); ++i) {
            const TbolTitulo &t = c.Titulos.Items(i);
            testaBanco400(b.banco, b.nome, t);
            const char *comando = codigoDe(b.comandos, t.TipoOcorrencia, b.comandoSemCodigo);
            // The bank's own refusal text is tried first; without it the general message below
            // names the title's numbers.
            if (!comando && b.comandoRecusado)
                throw ErroDeCobranca(QString::fromUtf8(b.comandoRecusado));
            if (!comando)
                throw ErroDeCobranca(QString::fromUtf8("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                                         .arg(t.NossoNumero, t.SeuNumero));
            const TbolEndereco &e = t.Sacado.Endereco;
            RegistroDeBanco d(layout, u"detalhe");
            conta400(d, t);
            // EnderecoSacado joins its three parts with fixed spaces, so a street "A" without
            // number and with complement "B" gives "A", two spaces, "B".
            d.data(u"DataProcessamento", t.DataProcessamento)
                .set(u"SeuNumero", t.SeuNumero)
                .set(u"NossoNumero", t.NossoNumero)
                .set(u"Carteira", t.Carteira)
                .set(u"Comando", comando)
                .set(u"NumeroDocumento", t.NumeroDocumento)
                .data(u"DataVencimento", t.DataVencimento)
                .dinheiro(u"ValorDocumento", t.ValorDocumento)
                .set(u"Especie", codigoDe(b.especies, t.EspecieDocumento, b.especieSemCodigo))
                .set(u"Aceite", t.AceiteDocumento == TAceiteDocumento::adSim ? "A" : "N")
                .data(u"DataDocumento", t.DataDocumento)
                .dinheiro(u"ValorMoraJuros", t.ValorMoraJuros)
                // Zeros, not 30 December 1899, for a title without discount date.
                .set(u"DataDesconto", t.DataDesconto.vazia() ? QString() : t.DataDesconto.paraQDate().toString("ddMMyy"))
                .dinheiro(u"ValorDesconto", t.ValorDesconto)
                .dinheiro(u"ValorIOF", t.ValorIOF)
                .dinheiro(u"ValorAbatimento", t.ValorAbatimento)
                .set(u"TipoSacado", nomeDoTipoDeInscricao(t.Sacado.TipoInscricao))
                .set(u"CpfCnpjSacado", t.Sacado.NumeroCPFCGC)
                .set(u"NomeSacado", t.Sacado.Nome)
                .set(u"EnderecoSacado", e.Rua + u' ' + e.Numero + u' ' + e.Complemento)
                .set(u"BairroSacado", e.Bairro)
                .set(u"CepSacado", e.CEP)
                .set(u"CidadeSacado", e.Cidade)
                .set(u"EstadoSacado", e.Estado)
                .inteiro(u"NumeroArquivo", c.NumeroArquivo)
                .inteiro(u"Sequencia", porTitulo * i + 2);
            // The bank's hook comes after the shared values and has to come before write, which
            // turns the record into its line.
            if (b.detalhe)
                b.detalhe(d, t);
            linhas.append(d.write(identificacaoDoTitulo(t)));
            if (b.mensagem) {
                RegistroDeBanco m(layout, u"mensagem");
                m.set(u"NossoNumero", t.NossoNumero).inteiro(u"Sequencia", porTitulo * i + 3);
                b.mensagem(m, t);
                linhas.append(m.write(identificacaoDoTitulo(t)));
            }
            total += t.ValorDocumento;
            if (t.ValorDocumento > Dinheiro())
                positivos += t.ValorDocumento;
        }
        RegistroDeBanco tr(layout, u"trailer");
        conta400(tr, primeiro);
        // Quantidade counts titles, not lines, so message records do not raise it. TotalEmReais is
        // rounded to whole units with halves away from zero: 1234,50 becomes 1235.
        tr.inteiro(u"Quantidade", c.Titulos.Count())
            .dinheiro(u"Total", total)
            .dinheiro(u"TotalDosPositivos", positivos)
            .inteiro(u"TotalEmReais", qint64(std::llround(total.paraDouble())))
            .inteiro(u"NumeroArquivo", c.NumeroArquivo)
            .inteiro(u"Sequencia", porTitulo * c.Titulos.Count() + 2);
        linhas.append(tr.write(QStringLiteral("(trailer)")));
    });
    return true;
}

// The checks run from cheap to specific, and each relies on the one before: a line exists, it has
// 400 bytes, it is a collection return, it is this bank's. Only then is the layout loaded.
bool lerRetornoCNAB400(const Retorno400 &b, TbolCobranca &c, const LinhasDoRetorno &linhas)
{
    // Emptied before any check, so a return that is refused never leaves the titles of the
    // previous one in the collection.
    c.Titulos.Limpar();
    // The isEmpty test stands apart from linhasMinimas because first() below needs a line even if
    // a row asks for a minimum of 0.
    if (linhas.isEmpty() || linhas.size() < b.linhasMinimas)
        throw ErroDeCobranca(QString::fromUtf8("O retorno está vazio. Não há dados para processar"));
    const QByteArrayView primeira = linhas.first();
    // The length is settled before the header is sliced, which guarantees that the bank code's
    // bytes exist. laOutro is set before throwing, so the collection keeps that value after the
    // failure.
    if (primeira.size() != 400) {
        c.LayoutArquivo = TLayoutArquivo::laOutro;
        throw ErroDeCobranca(
            QString::fromUtf8("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(primeira.size()));
    }
    c.LayoutArquivo = TLayoutArquivo::laCNAB400;
    if (!primeira.startsWith("02RETORNO01COBRANCA"))
        throw ErroDeCobranca(c.NomeArquivo + QString::fromUtf8(b.naoECobranca));
    // Offset 76 counts from zero: these are positions 77 to 79 of the header.
    if (primeira.sliced(76, 3) != QByteArrayView(b.banco))
        throw ErroDeCobranca(QString::fromUtf8("Este não é um retorno de cobrança do banco %1 - %2")
                                 .arg(QLatin1String(b.banco), QString::fromUtf8(b.nome)));
    const text::FileLayout &layout = layoutDeArquivo(layoutDoBanco400(b.banco, "retorno"));
    comRegistros([&] {
        const text::ParsedRecord h(layout.record(u"header"), primeira, 1, layout.name());
        // Details do not supply the payee's name here; the header's name is read once and given to
        // every title.
        const QString nomeCedente = textoLido(h, u"NomeCedente");
        if (b.cabecalho) {
            b.cabecalho(h, c);
        } else {
            c.DataArquivo = dataLida(h, u"DataArquivo");
            // When the table has no such field, the collection keeps the NumeroArquivo it already
            // had.
            if (h.record().field(u"NumeroArquivo") >= 0)
                c.NumeroArquivo = qint32(h.integer(u"NumeroArquivo"));
        }

        const text::RecordLayout &registro = layout.record(u"detalhe");
        const CamposDoDetalhe400 f(registro);
        const QString banco = QLatin1String(b.banco);
        // Starts after the header and stops before the last line, which is taken as the trailer
        // without looking at it. Five lines give indexes 1 to 3; a file of header and trailer
        // gives no title. Error positions count from 1, hence i + 1.
        for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
            const QByteArrayView linha = linhas[i];
            // Other record types between header and trailer are passed over without an error.
            if (!linha.startsWith('1'))
                continue;
            const text::ParsedRecord d(registro, linha, int(i + 1), layout.name());
            // Made for the list and handed to it whole, never copied.
            auto novo = std::make_unique<TbolTitulo>();
            // This reference is for filling the title while novo still owns it; nothing may use it
            // after the move into the list.
            TbolTitulo &t = *novo;
            t.Cedente.TipoInscricao = tipoDeInscricaoLido(textoLido(d, f.tipoInscricao));
            t.Cedente.NumeroCPFCGC = textoLido(d, f.cpfCnpj);
            t.Cedente.Nome = nomeCedente;
            TbolContaBancaria &conta = t.Cedente.ContaBancaria;
            conta.Banco.setCodigo(banco);
            conta.CodigoAgencia = textoLido(d, f.codigoAgencia);
            conta.NumeroConta = textoLido(d, f.numeroConta);
            conta.DigitoConta = textoLido(d, f.digitoConta);
            t.Cedente.CodigoCedente = textoLido(d, f.codigoCedente);
            t.SeuNumero = textoLido(d, f.seuNumero);
            t.NossoNumero = textoLido(d, f.nossoNumero);
            t.Carteira = textoLido(d, f.carteira);
            t.OcorrenciaOriginal = textoLido(d, f.ocorrenciaOriginal);
            // Works on the text just stored, so it has to follow the reading of
            // OcorrenciaOriginal.
            if (b.descricaoOcorrencia)
                t.DescricaoOcorrenciaOriginal = b.descricaoOcorrencia(t.OcorrenciaOriginal);
            // CodigoOcorrencia is needed only by rows with this function. A negative index goes
            // through the lookup by name, so the indexed read never receives one.
            if (b.ocorrencia)
                t.TipoOcorrencia = b.ocorrencia(f.codigoOcorrencia < 0 ? d.integer(u"CodigoOcorrencia")
                                                                       : d.integer(f.codigoOcorrencia));
            t.MotivoRejeicaoComando = textoLido(d, f.motivoRejeicao);
            if (b.descricaoMotivo)
                t.DescricaoMotivoRejeicaoComando = b.descricaoMotivo(t.MotivoRejeicaoComando);
            t.DataOcorrencia = dataLida(d, f.dataOcorrencia);
            t.DataCredito = dataLida(d, f.dataCredito);
            t.DataRecebimento = dataLida(d, f.dataRecebimento);
            t.NumeroDocumento = textoLido(d, f.numeroDocumento);
            t.ValorDocumento = valorLido(d, f.valorDocumento);
            t.ValorDespesaCobranca = valorLido(d, f.valorDespesaCobranca);
            t.ValorIOF = valorLido(d, f.valorIOF);
            t.ValorAbatimento = valorLido(d, f.valorAbatimento);
            t.ValorDesconto = valorLido(d, f.valorDesconto);
            t.ValorMoraJuros = valorLido(d, f.valorMoraJuros);
            t.ValorOutrosCreditos = valorLido(d, f.valorOutrosCreditos);
            t.Sacado.Nome = textoLido(d, f.nomeSacado);
            t.DataVencimento = dataLida(d, f.dataVencimento);
            // Runs once the shared fields are filled, so a bank can replace a value read above as
            // well as add its own.
            if (b.detalhe)
                b.detalhe(d, t);
            t.SoOQueACopiaLeva();
            c.Titulos.Adicionar(std::move(novo));
        }
    });
    return true;
}

// A null row leaves its std::function empty, and that emptiness is what the dispatchers by layout
// and by length test for. The lambdas copy the row pointers, not the rows.
void arquivosCNAB(RegraDeBanco &regra, const Remessa240 *remessa240, const Retorno240 *retorno240,
                  const Remessa400 *remessa400, const Retorno400 *retorno400, bool soCnab400)
{
    // Copied out because regra may be moved after this call; the lambdas must not refer back to
    // it.
    const char *banco = regra.codigo;
    GeradorDeRemessa g240, g400;
    if (remessa240)
        g240 = [remessa240](TbolCobranca &k, QStringList &l) { return gerarRemessaCNAB240(*remessa240, k, l); };
    if (remessa400)
        g400 = [remessa400](TbolCobranca &k, QStringList &l) { return gerarRemessaCNAB400(*remessa400, k, l); };
    // Without any remittance row gerarRemessa stays as it was in the rule, whereas lerRetorno
    // below is set in every case.
    if (remessa240 || remessa400)
        regra.gerarRemessa = [banco, g240, g400, soCnab400](TbolCobranca &c, QStringList &linhas) {
            // This exit comes before any frame runs, so the caller's list is left as it came, not
            // cleared.
            if (soCnab400 && c.LayoutArquivo != TLayoutArquivo::laCNAB400)
                return false;
            return gerarRemessaPorLayout(banco, c, linhas, g240, g400);
        };
    LeitorDeRetorno l240, l400;
    if (retorno240)
        l240 = [retorno240](TbolCobranca &k, const LinhasDoRetorno &l) { return lerRetornoCNAB240(*retorno240, k, l); };
    if (retorno400)
        l400 = [retorno400](TbolCobranca &k, const LinhasDoRetorno &l) { return lerRetornoCNAB400(*retorno400, k, l); };
    regra.lerRetorno = [banco, l240, l400](TbolCobranca &c, const LinhasDoRetorno &linhas) {
        return lerRetornoPorTamanho(banco, c, linhas, l240, l400);
    };
}

// Both pointers are dereferenced when the functions are called, without a null test, so a bank
// registered this way needs both rows. No dispatcher stands in front: a first line of another
// length is refused by the frame itself.
void arquivosSoCNAB400(RegraDeBanco &regra, const Remessa400 *remessa, const Retorno400 *retorno)
{
    regra.gerarRemessa = [remessa](TbolCobranca &c, QStringList &linhas) { return gerarRemessaCNAB400(*remessa, c, linhas); };
    regra.lerRetorno = [retorno](TbolCobranca &c, const LinhasDoRetorno &linhas) { return lerRetornoCNAB400(*retorno, c, linhas); };
}

// Two fields serve one value: Especie as text shows whether it is blank, and only then is
// CodigoEspecie read as a number.
TEspecieDocumento especieLida(const text::ParsedRecord &d, const std::map<qint64, TEspecieDocumento> &especies)
{
    if (d.text(u"Especie").trimmed().isEmpty())
        return TEspecieDocumento::edOutros;
    const auto it = especies.find(d.integer(u"CodigoEspecie"));
    return it == especies.end() ? TEspecieDocumento::edOutros : it->second;
}

// Only the exact text "00" counts as no code; "0" goes on to the list lookup.
bool semTextoNoLayout400(const QString &codigo, TLayoutArquivo layout)
{
    return layout != TLayoutArquivo::laCNAB400 || codigo.isEmpty() || codigo == QLatin1String("00");
}

QString textoDoCodigo400(const std::map<qint64, const char *> &lista, const QString &codigo, TLayoutArquivo layout)
{
    return semTextoNoLayout400(codigo, layout) ? QString() : textoDoCodigo(lista, codigo);
}

// The blank test comes first so that an uncredited title never reaches the date conversion.
Data creditoLido(const text::ParsedRecord &d)
{
    return d.text(u"FimDoCredito").trimmed().isEmpty() ? Data() : Data::de(d.date(u"Credito"));
}

// These strings are keys that the layout tables match, so renaming an enumerator must not change
// them.
const char *nomeDoTipoDeInscricao(TTipoInscricao t)
{
    switch (t) {
    case TTipoInscricao::tiPessoaFisica: return "tiPessoaFisica";
    case TTipoInscricao::tiPessoaJuridica: return "tiPessoaJuridica";
    case TTipoInscricao::tiOutro: break;
    }
    return "tiOutro";
}

// The comparison is by text, zero included: "1" without its zero gives tiOutro.
TTipoInscricao tipoDeInscricaoLido(const QString &codigo)
{
    if (codigo == QLatin1String("01"))
        return TTipoInscricao::tiPessoaFisica;
    if (codigo == QLatin1String("02"))
        return TTipoInscricao::tiPessoaJuridica;
    return TTipoInscricao::tiOutro;
}

// Several codes fold into one member, so the original code and its text remain the only way to
// tell 21 from 22. The numbers do not carry over to every bank: 6 is changed data here but a
// liquidation in bank 001.
TTipoOcorrencia ocorrenciaCNAB400(qint64 codigo)
{
    using O = TTipoOcorrencia;
    switch (codigo) {
    case 1: return O::toRetornoRegistroConfirmado;
    case 2: case 23: case 24: return O::toRetornoBaixado;
    case 3: return O::toRetornoAbatimentoConcedido;
    case 4: return O::toRetornoAbatimentoCancelado;
    case 5: return O::toRetornoVencimentoAlterado;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 30: return O::toRetornoDadosAlterados;
    case 20: return O::toRetornoTituloEmSer;
    case 21: case 22: return O::toRetornoLiquidado;
    case 25: return O::toRetornoProtestado;
    case 26: return O::toRetornoEncaminhadoACartorio;
    case 27: return O::toRetornoProtestoSustado;
    case 28: case 29: return O::toRetornoProtestoOuSustacaoEstornado;
    case 31: case 32: return O::toRetornoDebitoTarifas;
    case 33: return O::toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return O::toRetornoRegistroRecusado;
    // An unlisted code still yields a title, so one new code does not stop the whole file.
    default: return O::toRetornoOutrasOcorrencias;
    }
}

}  // namespace cv::collection
