#include "edi/export/Conemb.h"

#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <memory>

namespace cv::edi::exporta {

namespace {

const text::FileLayout &layoutConemb31()
{
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/conemb31.layout"));
    return *l;
}

QString u8(const char *s) { return QString::fromUtf8(s); }

[[noreturn]] void recusa(const QString &dono, const QString &porque)
{
    throw ErroDoArquivoEdi(dono + QStringLiteral(": ") + porque + u8(". Nenhum arquivo foi gerado."));
}

// V(n, 2, x); a longer text is refused by the record.
QString v(int n, double x) { return shell::ValorSemPonto(n, 2, x); }

QString donoDoConhecimento(const ClienteEdi &cliente, const ConhecimentoConemb &k)
{
    return u8("Cliente %1, conhecimento %2-%3").arg(cliente.cnpj.trimmed(), k.filialLancamento.trimmed(), k.controle.trimmed());
}

// Every predicate of a variant table sees the same three things.
struct Caso {
    const ContextoConemb &ctx;
    const ClienteEdi &cliente;
    const ConhecimentoConemb &k;
    bool eh(char letra) const { return ctx.particulares.eh(QLatin1Char(letra), cliente.cnpj); }
    // inside the records the installation's name is compared trimmed
    QString nome() const { return ctx.instalacao.trimmed(); }
};

// A variant table: each later row that applies replaces the value.
struct Variante {
    bool (*aplica)(const Caso &);
    const char *valor;
};
template <size_t N>
QString daTabela(QString valor, const Variante (&tabela)[N], const Caso &c)
{
    for (const Variante &v : tabela)
        if (v.aplica(c))
            valor = QLatin1String(v.valor);
    return valor;
}

// The bill's series in CONEMB 3.1.
const Variante kSerie31[] = {
    {[](const Caso &c) { return instalacao::zanquesa(c.nome()) && c.k.serieDoConhecimento.trimmed() == QLatin1String("UNI"); }, "U    "},
    {[](const Caso &c) { return instalacao::zanquesa(c.nome()) && c.k.serieDoConhecimento.trimmed() == QLatin1String("NFST"); }, "A    "},
    {[](const Caso &c) { return instalacao::yruLogistica(c.nome()) && c.k.serieDoConhecimento.trimmed() == QLatin1String("UNI"); }, "1    "},
    {[](const Caso &c) { return instalacao::stevira(c.nome()) && c.eh('O'); }, "U    "},
    {[](const Caso &c) { return instalacao::lonverde(c.nome()); }, "0    "},
    {[](const Caso &c) { return instalacao::qovRodoviario(c.nome()); }, "1    "},
};

// The invoice slots' series in CONEMB 3.1, after the installation's own.
const Variante kSerieDaNota31[] = {
    {[](const Caso &c) { return instalacao::stevira(c.nome()) && c.eh('O'); }, "03 "},
    {[](const Caso &c) { return c.eh('K'); }, "16 "},
    {[](const Caso &c) { return c.eh('M'); }, "1  "},
};

// The fields every version of the bill record shares, positions 4 to 672; the variant fields
// (series, number, 141 to 204, slots) come from the version.
struct Corpo322 {
    QString serie, conhecimento, campo141, despacho, pedagio, tributacao, cfop3, notas;
};

Corpo322 corpoPadrao(const ConhecimentoConemb &k, const QString &dono)
{
    Corpo322 c;
    c.serie = k.serieDoConhecimento;
    try {
        c.conhecimento = shell::IncrementaComZeros(k.conhecimento.trimmed(), 0, 12);
    } catch (const shell::ErroDeConversao &) {
        recusa(dono, u8("o número do conhecimento não é um número (\"%1\")").arg(k.conhecimento.trimmed()));
    }
    c.campo141 = QStringLiteral("000000000000000");
    c.despacho = v(15, k.freteDespacho);
    c.pedagio = v(15, k.fretePedagio);
    return c;
}

// The CT-e key where the fields 141 to 185 carry it: the key and one blank over the 45 positions.
void chaveEm141(Corpo322 &c, const QString &dacte, const QString &dono)
{
    const QString chave = dacte.trimmed();
    if (chave.size() > 44)
        recusa(dono, u8("a chave do CT-e não cabe em 44 posições (\"%1\")").arg(chave));
    const QString campo = chave.leftJustified(45, u' ');
    c.campo141 = campo.mid(0, 15);
    c.despacho = campo.mid(15, 15);
    c.pedagio = campo.mid(30, 15);
}

void preencheCorpo(RegistroEdi &r, const ContextoConemb &ctx, const ClienteEdi &cliente, const ConhecimentoConemb &k, const Corpo322 &c)
{
    r.texto("FilialOrigem", k.filialOrigem)
        .texto("Serie", c.serie)
        .texto("Conhecimento", c.conhecimento)
        .data("Emissao", k.dataDeEmissao.isValid() ? k.dataDeEmissao : ctx.agora.date())
        .texto("CifFob", k.cifFob.left(1))
        .texto("Peso", v(7, k.peso))
        .texto("FreteTotal", v(15, k.freteTotal))
        // the calculation base is the total freight
        .texto("BaseDeCalculo", v(15, k.freteTotal))
        .texto("AliquotaIcms", v(4, k.freteAliquotaIcms))
        .texto("Icms", v(15, k.freteIcms))
        .texto("FretePeso", v(15, k.fretePeso))
        .texto("FreteValor", v(15, k.freteValor))
        .texto("FreteCat", v(15, k.freteCat))
        .texto("Campo141", c.campo141)
        .texto("Despacho", c.despacho)
        .texto("Pedagio", c.pedagio)
        .texto("Gris", v(15, k.freteGris))
        .texto("Tributacao", c.tributacao)
        .texto("Cfop3", c.cfop3)
        .texto("CnpjTransportadora", shell::DesformataDocumento(ctx.transportadora.cnpj))
        .texto("CnpjCliente", shell::DesformataDocumento(cliente.cnpj))
        .texto("Notas", c.notas);
}

}  // namespace

QString slotsDeNotas(const QList<NotaDoConhecimento> &notas, const std::function<QString(const NotaDoConhecimento &)> &serie,
                     const QString &dono)
{
    QString texto;
    texto.reserve(440);
    for (int i = 0; i < 40; ++i) {
        if (i >= notas.size()) {
            texto += QStringLiteral("   00000000");
            continue;
        }
        QString numero;
        try {
            numero = shell::IncrementaComZeros(notas[i].notaFiscal.trimmed(), 0, 8);
        } catch (const shell::ErroDeConversao &) {
            texto += QStringLiteral("   00000000");
            continue;
        }
        const QString s = serie(notas[i]);
        if (s.size() > 3 || numero.size() > 8)
            recusa(dono, u8("a nota fiscal %1-%2 não cabe nas 11 posições da sua nota (série 3, número 8)")
                             .arg(notas[i].serieDaNota.trimmed(), notas[i].notaFiscal.trimmed()));
        texto += s.leftJustified(3, u' ') + numero;
    }
    return texto;
}

bool conemb31PrecisaDaChave(const ContextoConemb &ctx, const ClienteEdi &cliente)
{
    const auto eh = [&](char l) { return ctx.particulares.eh(QLatin1Char(l), cliente.cnpj); };
    return eh('V') || (instalacao::lonverde(ctx.instalacao) && (eh('T') || eh('U') || eh('W') || eh('X') || eh('L') || eh('E') || eh('F') ||
                                                                 eh('Y') || eh('M')));
}

QString intercambioConemb31(const ContextoConemb &ctx)
{
    try {
        return QStringLiteral("CON31") + ctx.agora.toString(QStringLiteral("ddMM")) + shell::IncrementaComZeros(ctx.numero.mid(1, 3), 1, 3);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(u8("O contador do cliente não é um número: \"%1\"").arg(ctx.numero));
    }
}

QString nomePropostoConemb31(const ContextoConemb &ctx, const ClienteEdi &cliente)
{
    if (instalacao::zanquesa(ctx.instalacao))
        return QStringLiteral("CONZANQ") + ctx.agora.toString(QStringLiteral("dd")) + QString::number(proximoNumero(cliente.doccob).toLongLong()).rightJustified(3, u'0');
    QString nome = QStringLiteral("CON31") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + ctx.numero;
    if (ctx.porFatura)
        nome += QStringLiteral("_FATURA_") + ctx.faturaInicial.trimmed() + u'_' + ctx.faturaFinal.trimmed();
    return nome;
}

ArquivoEdi escreveConemb31(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<ConhecimentoConemb> &conhecimentos)
{
    const text::FileLayout &l = layoutConemb31();
    const QString cab = QStringLiteral("Cliente ") + cliente.cnpj.trimmed() + QStringLiteral(", cabeçalho do arquivo ") + ctx.numero;
    const QString intercambio = intercambioConemb31(ctx);
    ArquivoEdi a;
    a.linhas << RegistroEdi(l, "000", cab)
                    .texto("CaixaPostalDaTransportadora", cliente.caixaPostalDaTransportadora)
                    .texto("CaixaPostalDoCliente", cliente.caixaPostalDoCliente)
                    .data("Data", ctx.agora.date())
                    .texto("Hora", ctx.agora.toString(QStringLiteral("hhmm")))
                    .texto("Intercambio", intercambio)
                    .linha();
    a.linhas << RegistroEdi(l, "320", cab).texto("Intercambio", intercambio).linha();
    a.linhas << RegistroEdi(l, "321", cab)
                    .texto("Cnpj", shell::DesformataDocumento(ctx.transportadora.cnpj))
                    .texto("RazaoSocial", ctx.transportadora.razaoSocial.left(40))
                    .linha();
    const QString nome = ctx.instalacao.trimmed();
    const bool lonverde = instalacao::lonverde(nome);
    const auto eh = [&](char letra) { return ctx.particulares.eh(QLatin1Char(letra), cliente.cnpj); };
    const bool m = eh('M');
    text::FixedPoint4 soma;
    int quantos = 0;
    for (const ConhecimentoConemb &k : conhecimentos) {
        const QString dono = donoDoConhecimento(cliente, k);
        const Caso caso{ctx, cliente, k};
        Corpo322 c = corpoPadrao(k, dono);
        c.serie = daTabela(k.serieDoConhecimento, kSerie31, caso);
        if (m)
            c.conhecimento = shell::TiraZerosIniciais(k.conhecimento.trimmed());
        // rule R2
        if ((lonverde && (eh('T') || eh('U'))) || eh('V'))
            chaveEm141(c, k.dacte, dono);
        c.tributacao = k.filialOrigem.trimmed() == QLatin1String("03") && k.freteAliquotaIcms == 0 ? QStringLiteral("1") : QStringLiteral("2");
        c.cfop3 = ctx.revisada ? QString() : k.classeCfop.leftJustified(1, u' ') + k.cfop.left(2);
        // rule R3
        QString serieDaInstalacao;
        if (instalacao::semSerieDaNota(nome))
            serieDaInstalacao = QStringLiteral("   ");
        else if (instalacao::zanquesa(nome))
            serieDaInstalacao = QStringLiteral("01 ");
        c.notas = slotsDeNotas(
            k.notas,
            [&](const NotaDoConhecimento &n) {
                return daTabela(serieDaInstalacao.isNull() ? n.serieDaNota.trimmed() : serieDaInstalacao, kSerieDaNota31, caso);
            },
            dono);
        // rule R4: the key is the bill's, read only when it has invoices
        const QString chave = k.notas.isEmpty() ? QString() : k.dacte.trimmed();
        const char *registro = "322";
        bool semUltimo = false;
        QString ultimo;
        if (lonverde && m) {
            registro = "322-longo";
            ultimo = u' ' + chave;
        } else if (lonverde && (eh('W') || eh('X') || eh('L') || eh('E') || eh('F') || eh('Y'))) {
            ultimo = chave;
        } else if (m || eh('L') || eh('E') || eh('F') || eh('Y')) {
            registro = "322-curto";
            semUltimo = true;
        }
        RegistroEdi r(l, registro, dono);
        preencheCorpo(r, ctx, cliente, k, c);
        r.texto("Composicao", k.notas.size() > 40 ? QStringLiteral("C") : QStringLiteral("U"))
            .texto("Cfop5", ctx.revisada ? k.classeCfop + k.cfop : QString());
        if (!semUltimo)
            r.texto("Chave", ultimo);
        a.linhas << r.linha();
        a.linhas << RegistroEdi(l, "329", dono).texto("Codigo", instalacao::zanquesa(nome) ? QStringLiteral("07") : QString()).linha();
        soma.add(k.freteTotal);
        ++quantos;
        a.chaves << k.chave();
    }
    a.linhas << RegistroEdi(l, "323", cab)
                    .texto("Quantidade", shell::InteiroComZeros(quantos, 4))
                    .texto("Total", v(15, soma.value()))
                    .linha();
    return a;
}

}  // namespace cv::edi::exporta
