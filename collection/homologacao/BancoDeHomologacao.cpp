#include "collection/homologacao/BancoDeHomologacao.h"

#include "collection/RetornoDoBanco.h"
#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Registros.h"
#include "collection/engine/Titulo.h"
#include "platform/text/FixedWidth.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Windows1252.h"
#include "shell/Formatacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <map>
#include <optional>

namespace cv::collection {

namespace {

using text::FieldKind;

ErroDoBancoDeHomologacao erro(const QString &texto) { return ErroDoBancoDeHomologacao(texto); }

// What a remittance's record holds by name: the text as it stands, its position, and the dates.
struct Valores {
    QHash<QString, QString> texto;
    QHash<QString, int> inicio;
    QHash<QString, bool> zerosADireita;
    QHash<QString, bool> numerico;   // written right-aligned with zeros: its last digits are the number
    QHash<QString, QDate> data;
    QSet<QString> comoEstava;   // echoed left-aligned, as the remittance had it elsewhere
    QString linha;   // a CNAB 400 title's remittance line as it stood

    void poe(const QString &nome, const QString &valor) { texto[nome] = valor; inicio.remove(nome); }
    void poe(const QString &nome, QDate d) { data[nome] = d; }
};

QDate dataEscrita(FieldKind kind, QStringView raw)
{
    const QString s = raw.toString();
    if (s.trimmed().isEmpty() || s.count(u'0') == s.size())
        return {};
    switch (kind) {
    case FieldKind::DateDmy2: {
        const QDate d = QDate::fromString(s, QStringLiteral("ddMMyy"));
        return d.isValid() ? QDate(text::fullYearOf(s.right(2).toInt()), d.month(), d.day()) : QDate();
    }
    case FieldKind::DateDmy4: return QDate::fromString(s, QStringLiteral("ddMMyyyy"));
    case FieldKind::DateYmd4: return QDate::fromString(s, QStringLiteral("yyyyMMdd"));
    default: return {};
    }
}

// The named values of a record the system wrote. A name written twice keeps the field that is
// not filled with zeros on the right (those cannot be read back), else the first.
void le(const text::RecordLayout &registro, const QString &linha, Valores &v)
{
    for (const text::FieldSpec &f : registro.fields()) {
        if (f.name.isEmpty() || f.kind == FieldKind::Constant || f.end > linha.size())
            continue;
        const QStringView raw = QStringView(linha).mid(f.start - 1, f.width());
        if (f.kind == FieldKind::DateDmy2 || f.kind == FieldKind::DateDmy4 || f.kind == FieldKind::DateYmd4) {
            if (!v.data.contains(f.name))
                v.data[f.name] = dataEscrita(f.kind, raw);
            continue;
        }
        const bool zeros = f.kind == FieldKind::AlphaZero;
        if (v.texto.contains(f.name) && (zeros || !v.zerosADireita.value(f.name)))
            continue;
        v.texto[f.name] = raw.toString();
        v.inicio[f.name] = f.start;
        v.zerosADireita[f.name] = zeros;
        v.numerico[f.name] = f.kind == FieldKind::Numeric || f.kind == FieldKind::Money;
    }
}

QString digitos(const QString &s) { return shell::SoNumeros(s); }

// Right-aligned with zeros, keeping the last digits of a longer number.
QString aDireita(const QString &s, int largura) { return shell::ZerosAEsquerda(s, largura).right(largura); }

// Lays the values into `linha` through the reader's own fields: what the reader takes as a
// number is written as digits, a date in its pattern, a text where the remittance had it.
void escreve(const text::RecordLayout &registro, QString &linha, const Valores &v)
{
    for (const text::FieldSpec &f : registro.fields()) {
        if (f.name.isEmpty() || f.end > linha.size())
            continue;
        const int w = f.width();
        QString saida;
        switch (f.kind) {
        case FieldKind::ReadDateDmy2:
        case FieldKind::ReadDateDmy4:
        case FieldKind::ReadDateYmd2: {
            const QDate d = v.data.value(f.name);
            if (!d.isValid())
                saida = QString(w, u'0');
            else
                saida = d.toString(f.kind == FieldKind::ReadDateDmy2   ? QStringLiteral("ddMMyy")
                                   : f.kind == FieldKind::ReadDateDmy4 ? QStringLiteral("ddMMyyyy")
                                                                       : QStringLiteral("yyMMdd"));
            break;
        }
        case FieldKind::ReadInteger:
        case FieldKind::ReadAmount:
        case FieldKind::ReadAmountTrimmed: saida = aDireita(digitos(v.texto.value(f.name)), w); break;
        default: {
            if (!v.texto.contains(f.name))
                continue;
            const QString valor = v.texto.value(f.name);
            const bool numero = !valor.trimmed().isEmpty() && digitos(valor) == valor.trimmed();
            if ((v.inicio.value(f.name, -1) == f.start || v.comoEstava.contains(f.name)) && !(v.numerico.value(f.name) && numero))
                saida = valor.leftJustified(w, u' ', true);   // where the remittance had it: as it stood
            else if (numero)
                saida = aDireita(valor.trimmed(), w);
            else
                saida = valor.trimmed().leftJustified(w, u' ', true);
        }
        }
        linha.replace(f.start - 1, w, saida);
    }
}

// The return screen reads amounts, dates, the occurrence and the firm's key the bank's own
// table does not describe: where the screen's record `leitor` of this line reads one and the
// bank's table left blanks, zeros, the occurrence's date, the title's `codigo`, the
// remittance's own characters of the key or, for a liquidation, the title's value as paid.
void completaParaOImportador(const text::RecordLayout &leitor, QString &linha, const Valores &v, bool liquidacao, const QString &codigo)
{
    for (const text::FieldSpec &f : leitor.fields()) {
        const int w = f.width();
        if (f.end > linha.size())
            continue;
        const bool emBranco = linha.mid(f.start - 1, w).trimmed().isEmpty();
        const bool chave = f.name == QLatin1String("Empresa") || f.name == QLatin1String("Fatura") || f.name == QLatin1String("Serie")
                           || f.name == QLatin1String("Ordem");
        if (chave && emBranco && f.end <= v.linha.size()) {
            // the firm's own field comes back as the remittance wrote it
            linha.replace(f.start - 1, w, v.linha.mid(f.start - 1, w));
        } else if (liquidacao && f.name == QLatin1String("ValorPago")) {
            linha.replace(f.start - 1, w, aDireita(digitos(v.texto.value(QStringLiteral("ValorDocumento"))), w));
        } else if (emBranco && f.name == QLatin1String("Ocorrencia")) {
            linha.replace(f.start - 1, w, aDireita(codigo, w));
        } else if (emBranco && (f.kind == FieldKind::ReadAmount || f.kind == FieldKind::ReadAmountTrimmed)) {
            linha.replace(f.start - 1, w, QString(w, u'0'));
        } else if (emBranco && (f.kind == FieldKind::ReadDateDmy2 || f.kind == FieldKind::ReadDateDmy4)) {
            const QDate d = v.data.value(f.name);
            const QString formato = f.kind == FieldKind::ReadDateDmy2 ? QStringLiteral("ddMMyy") : QStringLiteral("ddMMyyyy");
            linha.replace(f.start - 1, w, d.isValid() ? d.toString(formato) : QString(w, u'0'));
        }
    }
}

QString sequencia(int n, int largura) { return aDireita(text::format(u"%d", {n}), largura); }

bool existeLayout(const QString &nome)
{
    return QFile::exists(QString::fromUtf16(kPastaDosLayouts) + u'/' + nome + QStringLiteral(".layout"));
}

struct Remessa {
    QString banco;
    int largura = 0;
    int larguraDoRetorno = 0;   // a bank whose return the screen reads only as CNAB 240 answers in it
    Valores cabecalho;
    QList<Valores> titulos;
};

Remessa leRemessa(const QStringList &linhas)
{
    Remessa r;
    if (linhas.isEmpty())
        throw erro(QString::fromUtf8("A remessa está vazia"));
    const QString &primeira = linhas.first();
    r.largura = int(primeira.size());
    // "01REMESSA" for most; a bank of its own kind ("09REMESSA") still names the file a remittance
    if (r.largura == 400 && primeira.startsWith(u'0') && primeira.mid(2, 7) == QLatin1String("REMESSA"))
        r.banco = primeira.mid(76, 3);
    else if (r.largura == 240 && primeira.size() > 142 && primeira[7] == u'0' && primeira[142] == u'1')
        r.banco = primeira.left(3);
    else
        throw erro(QString::fromUtf8("O arquivo não é uma remessa de cobrança CNAB 400 ou CNAB 240"));
    const QString layout = QStringLiteral("%1-cnab%2").arg(r.banco).arg(r.largura);
    r.larguraDoRetorno = r.largura;
    if (leituraDoDetalhe(r.banco).largura == 240 && existeLayout(QStringLiteral("%1-cnab240-retorno").arg(r.banco)))
        r.larguraDoRetorno = 240;
    if (!existeLayout(layout + QStringLiteral("-remessa"))
        || !existeLayout(QStringLiteral("%1-cnab%2-retorno").arg(r.banco).arg(r.larguraDoRetorno)))
        throw erro(QString::fromUtf8("O sistema não lê retorno CNAB %1 do banco %2").arg(r.largura).arg(r.banco));
    const text::FileLayout &tabela = layoutDeArquivo(layout + QStringLiteral("-remessa"));
    comRegistros([&] {
        if (r.largura == 400) {
            le(tabela.record(u"header"), primeira, r.cabecalho);
            // a title's record starts with its table's own mark ("1", or "7" at a bank of agreements)
            const text::RecordLayout &detalhe = tabela.record(u"detalhe");
            QString marca = QStringLiteral("1");
            for (const text::FieldSpec &f : detalhe.fields())
                if (f.start == 1 && f.kind == FieldKind::Constant)
                    marca = f.literal.left(1);
            for (const QString &l : linhas.mid(1))
                if (l.startsWith(marca)) {
                    Valores t;
                    le(detalhe, l, t);
                    t.linha = l;
                    r.titulos << t;
                }
            return;
        }
        le(tabela.record(u"arquivo"), primeira, r.cabecalho);
        for (const QString &l : linhas) {
            if (l.size() != 240 || l[7] != u'3')
                continue;
            if (l[13] == u'P') {
                r.titulos << Valores();
                le(tabela.record(u"P"), l, r.titulos.last());
            } else if (l[13] == u'Q' && !r.titulos.isEmpty()) {
                le(tabela.record(u"Q"), l, r.titulos.last());
            }
        }
    });
    if (r.titulos.isEmpty())
        throw erro(QString::fromUtf8("A remessa não tem títulos"));
    return r;
}

// One return detail (CNAB 400) or T and U segments (CNAB 240) of each title, with `codigo`. A
// CNAB 400 detail with the liquidation code `pago` also carries the title's value as paid where
// the system's return import reads it, which the bank's own table leaves out.
QStringList monta(const Remessa &r, const QList<std::pair<const Valores *, QString>> &titulos, QDate hoje, int numero,
                  const QString &pago = {})
{
    const QString layout = QStringLiteral("%1-cnab%2-retorno").arg(r.banco).arg(r.larguraDoRetorno);
    const text::FileLayout &tabela = layoutDeArquivo(layout);
    // the return screen's records of each line of a detail, where it reads this width
    const LeituraDoDetalhe tela = leituraDoDetalhe(r.banco);
    const QList<const text::RecordLayout *> leitor = tela.largura == r.larguraDoRetorno ? tela.linhas : QList<const text::RecordLayout *>();
    const auto completa = [&](qsizetype linha, QString &l, const Valores &v, const QString &codigo) {
        if (linha < leitor.size())
            completaParaOImportador(*leitor[linha], l, v, !pago.isEmpty() && codigo == pago, codigo);
    };
    Valores cabecalho = r.cabecalho;
    cabecalho.poe(QStringLiteral("DataArquivo"), hoje);
    cabecalho.poe(QStringLiteral("NumeroArquivo"), text::format(u"%d", {numero}));
    cabecalho.poe(QStringLiteral("CodigoBanco"), r.banco);
    const auto titulo = [&](const Valores &origem, const QString &codigo) {
        Valores t = origem;
        // paid on its due date, or on the return's day for a title not yet due: a bank answers
        // no later than the day it writes
        const QDate vencimento = t.data.value(QStringLiteral("DataVencimento"));
        const QDate quando = vencimento.isValid() && vencimento < hoje ? vencimento : hoje;
        for (const char *campo : {"CodigoOcorrencia", "OcorrenciaOriginal"})
            t.poe(QString::fromLatin1(campo), codigo);
        for (const char *campo : {"DataOcorrencia", "DataRecebimento", "DataCredito", "Credito"})
            t.poe(QString::fromLatin1(campo), quando);
        for (const char *campo : {"MotivoRejeicao", "MotivoRejeicaoComando"})
            t.texto.remove(QString::fromLatin1(campo));
        // a CNAB 400 remittance gives the title's document number at 111-120, which the bank
        // echoes at 117-126 whatever the remittance's table calls it
        const QString documento = QStringLiteral("NumeroDocumento");
        if (r.larguraDoRetorno == 400 && !t.texto.contains(documento) && t.linha.size() >= 120) {
            const text::RecordLayout &detalhe = tabela.record(u"detalhe");
            const int campo = detalhe.field(documento);
            if (campo >= 0 && detalhe.fields()[campo].start == 117) {
                t.poe(documento, t.linha.mid(110, 10));
                t.comoEstava << documento;
            }
        }
        // a return of another width has none of the remittance line's positions
        if (r.larguraDoRetorno != r.largura)
            t.linha.clear();
        // paid on its due date for its value: the remittance's interest per day, discount and
        // abatement are no amounts the bank charged or granted
        for (const char *campo : {"ValorMoraJuros", "ValorDesconto", "ValorAbatimento", "ValorIOF", "ValorDespesaCobranca",
                                  "ValorOutrasDespesas", "ValorOutrosCreditos"})
            t.texto.remove(QString::fromLatin1(campo));
        return t;
    };
    QStringList out;
    comRegistros([&] {
        if (r.larguraDoRetorno == 400) {
            QString h(400, u' ');
            h.replace(0, 19, QStringLiteral("02RETORNO01COBRANCA"));
            h.replace(76, 3, r.banco);
            h.replace(79, 15, chamaGetNomeBanco(r.banco).left(15).leftJustified(15));
            escreve(tabela.record(u"header"), h, cabecalho);
            h.replace(394, 6, sequencia(1, 6));
            out << h;
            for (const auto &[origem, codigo] : titulos) {
                QString d(400, u' ');
                d[0] = u'1';
                const Valores v = titulo(*origem, codigo);
                escreve(tabela.record(u"detalhe"), d, v);
                completa(0, d, v, codigo);
                d.replace(394, 6, sequencia(int(out.size()) + 1, 6));
                out << d;
                // the screen reads a title of two lines (001): the second is a record of a kind of
                // its own ("5"), which the bank's detail reader passes over
                for (qsizetype i = 1; i < leitor.size(); ++i) {
                    QString seguinte(400, u' ');
                    seguinte[0] = u'5';
                    completa(i, seguinte, v, codigo);
                    seguinte.replace(394, 6, sequencia(int(out.size()) + 1, 6));
                    out << seguinte;
                }
            }
            QString t(400, u' ');
            t.replace(0, 4, QStringLiteral("9201"));
            t.replace(4, 3, r.banco);
            t.replace(394, 6, sequencia(int(out.size()) + 1, 6));
            out << t;
            return;
        }
        const auto registro = [&](QChar tipo, int lote) {
            QString l(240, u' ');
            l.replace(0, 3, r.banco);
            l.replace(3, 4, sequencia(lote, 4));
            l[7] = tipo;
            return l;
        };
        QString a = registro(u'0', 0);
        escreve(tabela.record(u"arquivo"), a, cabecalho);
        a[142] = u'2';
        out << a;
        QString lote = registro(u'1', 1);
        Valores doLote = cabecalho;
        doLote.poe(QStringLiteral("Servico"), QStringLiteral("T01"));
        lote.replace(8, 3, QStringLiteral("T01"));
        escreve(tabela.record(u"lote"), lote, doLote);
        out << lote;
        int n = 0;
        for (const auto &[origem, codigo] : titulos) {
            const Valores v = titulo(*origem, codigo);
            qsizetype linha = 0;
            for (const char16_t *segmento : {u"T", u"U"}) {
                QString s = registro(u'3', 1);
                s.replace(8, 5, sequencia(++n, 5));
                s[13] = QChar(segmento[0]);
                s.replace(15, 2, aDireita(codigo, 2));
                escreve(tabela.record(segmento), s, v);
                completa(linha++, s, v, codigo);
                out << s;
            }
        }
        QString fimDoLote = registro(u'5', 1);
        fimDoLote.replace(17, 6, sequencia(n + 2, 6));
        out << fimDoLote;
        QString fim = registro(u'9', 9999);
        fim.replace(17, 6, sequencia(1, 6));
        fim.replace(23, 6, sequencia(int(out.size()) + 1, 6));
        out << fim;
    });
    return out;
}

// The first code the bank's reader takes as `procurada`, tried on the remittance's first title.
// A reader that gives every code one meaning (a bank without an occurrence table) gets the
// codes most banks use, `usual`.
// What the bank's reader takes `codigo` for on the remittance's first title (none: it refuses
// the line, saying why in `recusa`).
std::optional<TTipoOcorrencia> tipoLido(const Remessa &r, const QString &codigo, QString &recusa)
{
    TbolCobranca cobranca;
    cobranca.NomeArquivo = QStringLiteral("homologacao.ret");
    try {
        chamaLerRetorno(r.banco, cobranca, monta(r, {{&r.titulos.first(), codigo}}, QDate(2000, 1, 1), 1));
    } catch (const std::exception &e) {
        recusa = QString::fromUtf8(e.what());
        return std::nullopt;
    }
    if (cobranca.Titulos.Count() != 1)
        return std::nullopt;
    return cobranca.Titulos.Items(0).TipoOcorrencia;
}

QString codigoDoLeitor(const Remessa &r, const std::function<bool(TTipoOcorrencia)> &procurada, const char *usual)
{
    QSet<int> tipos;
    QString recusa;
    for (int c = 1; c < 100; ++c) {
        const QString codigo = sequencia(c, 2);
        const std::optional<TTipoOcorrencia> tipo = tipoLido(r, codigo, recusa);
        if (!tipo)
            continue;
        tipos << int(*tipo);
        if (procurada(*tipo))
            return codigo;
    }
    if (tipos.size() == 1)
        return QString::fromLatin1(usual);
    throw erro(QString::fromUtf8("O leitor de retorno do banco %1 não reconhece nenhum código como esta ocorrência%2")
                   .arg(r.banco, recusa.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(recusa)));
}

// Paid as a bank pays a registered title: the reader's plain liquidation where it has one (not
// one "without registration" that some tables list first), else its first liquidation of any kind.
QString codigoDoPagamento(const Remessa &r)
{
    try {
        return codigoDoLeitor(r, [](TTipoOcorrencia t) { return t == TTipoOcorrencia::toRetornoLiquidado; }, "06");
    } catch (const ErroDoBancoDeHomologacao &) {
        return codigoDoLeitor(r, ocorrenciaLiquidada, "06");
    }
}

QStringList linhasDoArquivo(const QByteArray &bytes)
{
    QStringList linhas = text::fromWindows1252(bytes).split(u'\n');
    for (QString &l : linhas)
        if (l.endsWith(u'\r'))
            l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

}  // namespace

QStringList retornoDaRemessa(const QStringList &linhas, const PedidoDoRetorno &pedido)
{
    const Remessa r = leRemessa(linhas);
    const QDate hoje = pedido.hoje.isValid() ? pedido.hoje : QDate::currentDate();
    int numero = pedido.numeroDoArquivo;
    if (numero <= 0)
        numero = qMax(1, digitos(r.cabecalho.texto.value(QStringLiteral("NumeroArquivo"))).toInt());
    QList<std::pair<const Valores *, QString>> titulos;
    QString pago;
    if (!pedido.ocorrencia.trimmed().isEmpty()) {
        const QString codigo = pedido.ocorrencia.trimmed();
        if (digitos(codigo) != codigo || codigo.size() > 2)
            throw erro(QString::fromUtf8("Ocorrência inválida: \"%1\" (dois dígitos)").arg(codigo));
        // an occurrence asked for that the reader takes as a liquidation (or the code a reader
        // without an occurrence table is answered with) carries the paid value too
        const QString pedida = aDireita(codigo, 2);
        try {
            pago = codigoDoPagamento(r);
        } catch (const ErroDoBancoDeHomologacao &) {
        }
        QString recusa;
        const std::optional<TTipoOcorrencia> tipo = tipoLido(r, pedida, recusa);
        if (tipo && ocorrenciaLiquidada(*tipo))
            pago = pedida;
        for (const Valores &t : r.titulos)
            titulos << std::pair{&t, pedida};
    } else {
        const QString registrado =
            codigoDoLeitor(r, [](TTipoOcorrencia t) { return t == TTipoOcorrencia::toRetornoRegistroConfirmado; }, "02");
        pago = codigoDoPagamento(r);
        for (const QString &codigo : {registrado, pago})
            for (const Valores &t : r.titulos)
                titulos << std::pair{&t, codigo};
    }
    return monta(r, titulos, hoje, numero, pago);
}

QString gravaRetornoDaRemessa(const QString &arquivoDaRemessa, const QString &saida, const PedidoDoRetorno &pedido)
{
    QFile f(arquivoDaRemessa);
    if (!f.open(QIODevice::ReadOnly))
        throw erro(QString::fromUtf8("Não foi possível ler a remessa %1: %2").arg(arquivoDaRemessa, f.errorString()));
    const QStringList retorno = retornoDaRemessa(linhasDoArquivo(f.readAll()), pedido);
    const QFileInfo remessa(arquivoDaRemessa);
    const QString destino = saida.isEmpty() ? remessa.absoluteDir().filePath(remessa.completeBaseName() + QStringLiteral(".RET")) : saida;
    if (QFileInfo::exists(destino))
        throw erro(QString::fromUtf8("O arquivo %1 já existe: o retorno não foi gravado").arg(destino));
    try {
        gravaLinhasDaRemessa(destino, retorno, retorno.first().size() == 240 ? TLayoutArquivo::laCNAB240 : TLayoutArquivo::laCNAB400);
    } catch (const ErroDeCobranca &e) {
        throw erro(e.mensagem());
    }
    return destino;
}

}  // namespace cv::collection
