#include "collection/RetornoDoBanco.h"

#include "platform/text/FixedWidth.h"

#include <memory>

namespace cv::collection {

namespace {

// The fields every 400-column detail of the generic layout carries; the banks' records add
// their motives and nosso número.
constexpr auto Comum = R"(
38-39    2    text      Empresa
40-47    8    text      Fatura
48-50    3    text      Serie
51-57    7    text      Ordem
109-110  2    text      Ocorrencia
111-116  6    ddmmyy    DataOcorrencia
176-188  13   amount    Tarifa
189-201  13   amount    OutrasDespesas
215-227  13   amount    Iof
254-266  13   amount    ValorPago
267-279  13   amount    Juros
296-301  6    ddmmyy    DataCredito
)";

QString tabela()
{
    const QString comum = QString::fromLatin1(Comum);
    QString t = QStringLiteral("layout retorno-do-banco\nwidth 400\ndirection read\n");
    t += QStringLiteral("record generico") + comum;
    t += QStringLiteral("record b237") + comum
         + QStringLiteral("319-320 2 text Motivo1\n321-322 2 text Motivo2\n323-324 2 text Motivo3\n71-82 12 trim NossoNumero\n");
    t += QStringLiteral("record b041") + comum
         + QStringLiteral("383-384 2 text Motivo1\n385-386 2 text Motivo2\n387-388 2 text Motivo3\n63-72 10 trim NossoNumero\n");
    t += QStringLiteral("record b389") + comum
         + QStringLiteral("378-379 2 text Motivo1\n380-381 2 text Motivo2\n382-383 2 text Motivo3\n67-77 11 trim NossoNumero\n");
    t += QStringLiteral("record b341") + comum
         + QStringLiteral("378-379 2 text Motivo1\n380-381 2 text Motivo2\n382-383 2 text Motivo3\n302-307 6 text Motivo57\n"
                          "63-72 10 trim NossoNumero\n");
    return t;
}

const text::FileLayout &layout()
{
    static const std::shared_ptr<const text::FileLayout> l = text::FileLayout::parse(tabela());
    return *l;
}

[[noreturn]] void invalido() { throw ErroDoRetorno(QString::fromUtf8(RetornoInvalido)); }

DetalheDoRetorno leDetalhe(const QString &banco, QStringView linha, int numero)
{
    const bool conhecido = banco == u"237" || banco == u"041" || banco == u"389" || banco == u"341";
    const text::RecordLayout &r = layout().record(conhecido ? QString(u'b' + banco) : QStringLiteral("generico"));
    const text::ParsedRecord reg(r, linha, numero);
    DetalheDoRetorno d;
    d.linha = numero;
    d.empresa = reg.text(u"Empresa");
    d.fatura = reg.text(u"Fatura");
    d.serie = reg.text(u"Serie");
    d.ordem = reg.text(u"Ordem");
    d.ocorrencia = reg.text(u"Ocorrencia");
    d.dataDaOcorrencia = reg.date(u"DataOcorrencia");
    d.dataDoCredito = reg.date(u"DataCredito");
    d.tarifa = reg.amount(u"Tarifa");
    d.outrasDespesas = reg.amount(u"OutrasDespesas");
    d.iof = reg.amount(u"Iof");
    d.valorPago = reg.amount(u"ValorPago");
    d.juros = reg.amount(u"Juros");
    if (!conhecido)
        return d;
    d.nossoNumero = reg.text(u"NossoNumero");
    for (int i = 0; i < 3; ++i)
        d.motivos[i] = reg.text(QStringLiteral("Motivo%1").arg(i + 1));
    if (banco == u"237") {
        d.valorPago -= d.juros;
    } else if (banco == u"041") {
        d.iof = 0;
        d.valorPago += d.outrasDespesas;
    } else if (banco == u"341") {
        d.valorPago += d.tarifa - d.juros;
        if (d.ocorrencia == u"57") {
            d.motivos[0] = reg.text(u"Motivo57");
            d.motivos[1].clear();
            d.motivos[2].clear();
        }
    }
    return d;
}

} // namespace

ArquivoDeRetorno leRetornoDoBanco(const QByteArray &conteudo)
{
    ArquivoDeRetorno a;
    QList<QByteArray> linhas = conteudo.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    int numero = 0;
    bool cabecalho = false;
    for (QByteArray bruta : linhas) {
        ++numero;
        if (bruta.endsWith('\r'))
            bruta.chop(1);
        const QString linha = QString::fromLatin1(bruta);
        if (linha.startsWith(u'0') && !cabecalho) {
            cabecalho = true;
            if (linha.size() >= 143 && linha.startsWith(u"008") && linha.at(142) == u'2')
                throw ErroDoRetorno(QString::fromUtf8("O retorno CNAB 240 do banco 008 não é importado por esta tela."));
            if (linha.size() < 79 || linha.mid(2, 7) != u"RETORNO")
                invalido();
            a.banco = linha.mid(76, 3);
            if (a.banco == u"748" || a.banco == u"001")
                throw ErroDoRetorno(QString::fromUtf8("O retorno do banco %1 não é importado por esta tela.").arg(a.banco));
            continue;
        }
        if (!(linha.startsWith(u'1') || linha.startsWith(u'7')))
            continue;
        try {
            a.detalhes << leDetalhe(a.banco, linha, numero);
        } catch (const text::FixedWidthError &e) {
            throw ErroDoRetorno(QString::fromUtf8("Linha %1, posições %2-%3: valor inválido \"%4\"")
                                    .arg(e.line).arg(e.start).arg(e.end).arg(e.found));
        }
    }
    return a;
}

} // namespace cv::collection
