/*
 * Turns bills, invoices, participants and products into fixed-width accounting records.
 * escreveArquivoFml drives a whole FML file for CucaWin or Folhamatic: it creates one Escrita,
 * which fills a record per line from the layout of that system and hands the text to the callbacks
 * in SaidaFml, while validation messages come back as a list. The record types go out in a set
 * order, header first, and the two systems differ in parties, amounts and grouping. The functions
 * ending in Do2009 stand apart: they use a third layout, share no state and return one line each,
 * leaving the order to their caller.
 */
#include "exports/cucawin/ArquivoFml.h"

#include "platform/os/InstallFolder.h"
#include "platform/text/FixedWidth.h"
#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <cmath>
#include <map>
#include <memory>

namespace cv::exports::cucawin {

namespace {

using text::RecordWriter;

// Both layouts are loaded at the first call, whichever system is asked for. The field names set
// further down must exist in the layout of the system that reaches them, which is why some are set
// under a condition.
const text::FileLayout &layoutDe(Sistema s)
{
    // compiled in; read once, immutable afterwards
    static const std::shared_ptr<const text::FileLayout> cucawin = text::FileLayout::load(QStringLiteral(":/exports/cucawin/fml180-cucawin.layout"));
    static const std::shared_ptr<const text::FileLayout> folhamatic =
        text::FileLayout::load(QStringLiteral(":/exports/cucawin/fml180-folhamatic.layout"));
    return s == Sistema::CucaWin ? *cucawin : *folhamatic;
}

const text::FileLayout &layoutDo2009()
{
    static const std::shared_ptr<const text::FileLayout> l = text::FileLayout::load(QStringLiteral(":/exports/cucawin/cucawin2009a.layout"));
    return *l;
}

// Compares the code without its class digit. Rows with this code take their amount from
// valorDosClientes instead of the row total or the items.
bool e902(const QString &cfop) { return cfop.trimmed() == QLatin1String("902"); }
QString numero(const QString &n, int largura) { return shell::IncrementaComZeros(n.trimmed(), 0, largura); }
QString documento(const QString &d) { return shell::TiraMascaraDocumento(d); }
// An amount with implied decimals, read as currency (four decimals) before the percentage.
QString quantia(double v, int largura, int decimais, double fator = 100)
{
    // Rounding to four decimals removes the noise of binary sums, such as 0.30000000000000004,
    // before the percentage is applied. 250 at 50 percent with two decimals gives 125.00, written
    // as 12500 with zeros in front.
    const double comoMoeda = std::round(v * 10000.0) / 10000.0;
    return shell::ValorSemPonto(largura, decimais, comoMoeda * fator / 100.0);
}
// A rate as a whole percent, rounded: "000".
QString percentual(double aliquota) { return text::formatFloat(u"000", aliquota, text::kPoint).left(3); }
// One character of class and three of code: 5 and 352 give 5352. A shorter code is filled with
// blanks to keep its three places.
QString cfopDe(const QString &classe, const QString &cfop) { return classe.left(1) + cfop.left(3).leftJustified(3, u' '); }
// Outside São Paulo the operation is interstate whatever the row says.
QString cfopPeloEstado(const QString &uf, const QString &classe, const QString &cfop)
{
    // A row of class 5 and code 352 stays 5352 for SP and becomes 6352 for RJ. An empty state also
    // counts as outside São Paulo.
    return uf.trimmed() == QLatin1String("SP") ? cfopDe(classe, cfop) : cfopDe(QStringLiteral("6"), cfop);
}

// A masked document whose check digits are not digits: the check cannot be made.
bool documentoIncompleto(const QString &d)
{
    // Tests the length before it reads the two positions, so a document cut short counts as
    // lacking its digits.
    const auto digitos = [&](int a, int b) { return d.size() > b && d.at(a).isDigit() && d.at(b).isDigit(); };
    // In 12.345.678/0001-95 the slash is at index 10 and the check digits are at 16 and 17.
    if (d.size() >= 11 && d.at(10) == u'/')
        return !digitos(16, 17);
    // In 123.456.789-01 the dash is at index 11 and the check digits are at 12 and 13. A document
    // without either mark is not called incomplete and is left to the full check.
    if (d.size() >= 12 && d.at(11) == u'-')
        return !digitos(12, 13);
    return false;
}

// The state of one run: the system, the percentage, the number of lines written and one reusable
// writer per record name. A method fills the writer, then passes it to escreve, the one place
// where lines are counted and sent out.
class Escrita {
public:
    Escrita(Sistema s, double fator, const SaidaFml &saida) : m_s(s), m_fator(fator), m_saida(saida) {}

    // Hands out the same writer at each call with the same name, already cleared. A record must
    // therefore be written before its name is asked for again; two different names can be open
    // together.
    RecordWriter &registro(const char *nome)
    {
        auto it = m_registros.find(QLatin1String(nome));
        if (it == m_registros.end())
            it = m_registros.emplace(QLatin1String(nome), std::make_unique<RecordWriter>(layoutDe(m_s), QString::fromLatin1(nome))).first;
        // Without this, a field that the new record leaves unset would still hold the previous
        // record's value.
        it->second->clear();
        return *it->second;
    }
    // The count goes up even when no line callback is set, because participante builds its
    // messages on it.
    void escreve(const RecordWriter &r, QStringView quem)
    {
        ++m_linhas;
        if (m_saida.linha)
            m_saida.linha(r.write(quem));
    }
    // Announces a record type and how many steps to expect; passo then reports them one at a time.
    // Both callbacks are optional.
    void comeca(const char *registro, int quantos)
    {
        if (m_saida.tipoDeRegistro)
            m_saida.tipoDeRegistro(registro, quantos);
    }
    void passo()
    {
        if (m_saida.passo)
            m_saida.passo();
    }
    bool folhamatic() const { return m_s == Sistema::Folhamatic; }
    // Folhamatic amounts are written in full whatever percentage was passed in; CucaWin uses the
    // given one.
    double fator() const { return folhamatic() ? 100.0 : m_fator; }
    int linhas() const { return m_linhas; }

    void participante(const ParticipanteFml &p, QStringList &erros);
    void produto(const ProdutoFml &p);
    void conhecimento(const ConhecimentoFml &b);
    void notaDoConhecimento(const ConhecimentoFml &b, const NotaDoConhecimentoFml &n);
    void documentosDaNota(const NotaDeSaidaFml &n);
    void transporte(const NotaDeSaidaFml &n);
    void item(const NotaDeSaidaFml &n, const ItemFml &i, int ordem);

private:
    Sistema m_s;
    double m_fator;
    // Held by reference, so the caller's SaidaFml must live as long as this object.
    const SaidaFml &m_saida;
    int m_linhas = 0;
    std::map<QString, std::unique_ptr<RecordWriter>> m_registros;
};

// The record is written for both systems, but only Folhamatic has its state and document checked.
// A failed check adds a message and does not hold the record back.
void Escrita::participante(const ParticipanteFml &p, QStringList &erros)
{
    const int linha = m_linhas + 1;
    RecordWriter &r = registro("E010");
    r.set(u"RazaoSocial", p.razaoSocial);
    // The address pieces are cut to 5, 23 and 5 characters, at most 35 with the two blanks, so the
    // house number survives a long street name.
    r.set(u"Endereco", p.tipoDeEndereco.trimmed().left(5) + u' ' + p.endereco.left(23) + u' ' + p.numero.left(5));
    r.set(u"Bairro", p.bairro).set(u"Cidade", p.cidade).set(u"Uf", p.uf);
    r.set(u"Cep", numero(QString(p.cep).remove(u'-'), 8));
    r.set(u"Documento", documento(p.cnpj)).set(u"Inscricao", p.inscricao);
    r.set(u"Telefone", p.telefone).set(u"Contato", p.contato).setDate(u"Cadastro", p.cadastro);
    if (folhamatic()) {
        const QString cnpj = p.cnpj.trimmed();
        if (!shell::UfValida(p.uf.trimmed()))
            erros << QStringLiteral("LINHA %1 UF DO CLIENTE/FORNECEDOR ERRADO - ").arg(linha) + cnpj + QStringLiteral("UF ") + p.uf.trimmed() +
                         QString::fromUtf8(" REGISTRO E010 - CAMPO 06 - POSIÇÃO 110 A 111");
        // an empty document passes, as the accounting system takes a participant without one
        if (!cnpj.isEmpty()) {
            // The incomplete case is tested first, so a document gets one message and missing
            // check digits are not reported as wrong ones.
            const char *falta = documentoIncompleto(cnpj) ? " CNPJ-CPF DO CLIENTE/FORNECEDOR INCOMPLETO - "
                                : !shell::ValidaCnpjCpf(cnpj) ? " CNPJ-CPF DO CLIENTE/FORNECEDOR ERRADO - "
                                                              : nullptr;
            if (falta)
                erros << QStringLiteral("LINHA %1").arg(linha) + QLatin1String(falta) + cnpj +
                             QString::fromUtf8(" REGISTRO E010 - CAMPO 08 - POSIÇÃO 120 A 133");
        }
    }
    escreve(r, p.cnpj);
}

void Escrita::produto(const ProdutoFml &p)
{
    RecordWriter &r = registro("E020");
    r.set(u"CodigoDoProduto", p.codigo).set(u"Descricao", p.descricao).set(u"Unidade", p.unidade).setDate(u"UltimaAtualizacao", p.ultimaAtualizacao);
    escreve(r, p.codigo);
}

// Writes a pair, E200 for the bill and E201 for its tax values. Both carry the same series, number
// and payer document, so a change to these must be made in both.
void Escrita::conhecimento(const ConhecimentoFml &b)
{
    // Cancellation counts for Folhamatic alone; a CucaWin bill goes out with its amounts whatever
    // its status.
    const bool cancelado = folhamatic() && b.cancelado();
    const QString serie = b.serie.left(1), n = numero(b.conhecimento, 10), pagador = documento(b.cnpjPagador);
    RecordWriter &c = registro("E200CTRC");
    c.set(u"Serie", serie).set(u"Marca", QString()).set(u"Numero", n).set(u"Documento", pagador).setDate(u"Emissao", b.emissao);
    // The state comes from the payer for Folhamatic and from the sender for CucaWin.
    c.set(u"Uf", folhamatic() ? b.ufPagador : b.ufRemetente);
    c.set(u"Valor", cancelado ? QString(14, u'0') : quantia(b.freteTotal, 14, 2, fator()));
    // Whatever is not CIF, an empty value included, is written as 2.
    c.set(u"CifFob", b.cifFob.trimmed() == QLatin1String("CIF") ? QStringLiteral("1") : QStringLiteral("2"));
    if (folhamatic())
        c.set(u"Cancelado", cancelado ? QStringLiteral("S") : QStringLiteral("N"));
    escreve(c, b.conhecimento);

    RecordWriter &v = registro("E201CTRC");
    v.set(u"Serie", serie).set(u"Marca", QString()).set(u"Numero", n).set(u"Documento", pagador).setInteger(u"Ordem", 1);
    if (folhamatic()) {
        // The ICMS decides the column. With base 500 and ICMS 60, ValorA is 500 and ValorB zero;
        // with ICMS 0 and a freight of 500, ValorA is zero and ValorB 500. A cancelled bill has
        // zeros in both.
        const bool comIcms = b.icms != 0;
        // The row's own class is not used: 5 inside São Paulo, 6 outside.
        v.set(u"Cfop", cfopPeloEstado(b.ufPagador, QStringLiteral("5"), b.cfop));
        v.set(u"ValorA", !cancelado && comIcms ? quantia(b.base, 14, 2) : QString(14, u'0'));
        v.set(u"Aliquota", cancelado ? QStringLiteral("000") : percentual(b.aliquota));
        v.set(u"Icms", cancelado ? QString(14, u'0') : quantia(b.icms, 14, 2));
        v.set(u"ValorB", cancelado || comIcms ? QString(14, u'0') : quantia(b.freteTotal, 14, 2));
    } else {
        // Here the stored class is kept, and 5 stands in when it is blank.
        v.set(u"Cfop", cfopDe(b.classeCfop.trimmed().isEmpty() ? QStringLiteral("5") : b.classeCfop, b.cfop));
        v.set(u"ValorA", quantia(b.base, 14, 2, fator()));
        // The rate is scaled like the amounts: 12 at 50 percent goes out as 006.
        v.set(u"Aliquota", percentual(b.aliquota * fator() / 100.0));
        v.set(u"Icms", quantia(b.icms, 14, 2, fator()));
        v.set(u"ValorB", quantia(b.outros, 14, 2, fator()));
        v.set(u"ValorC", quantia(b.base, 14, 2, fator()));
    }
    escreve(v, b.conhecimento);
}

// Links one invoice to its bill by the series, number and payer document that conhecimento wrote,
// so all three must be formed in the same way here.
void Escrita::notaDoConhecimento(const ConhecimentoFml &b, const NotaDoConhecimentoFml &n)
{
    RecordWriter &r = registro("E220");
    r.set(u"Serie", b.serie.left(1)).set(u"Numero", numero(b.conhecimento, 10)).set(u"Documento", documento(b.cnpjPagador));
    r.set(u"Lado", b.cifFob.trimmed() == QLatin1String("CIF") ? QStringLiteral("D") : QStringLiteral("R"));
    r.set(u"DocumentoDestinatario", documento(b.cnpjDestinatario)).set(u"InscricaoDestinatario", b.inscricaoDestinatario);
    r.set(u"UfDestinatario", b.ufDestinatario);
    r.set(u"DocumentoRemetente", documento(b.cnpjRemetente)).set(u"InscricaoRemetente", b.inscricaoRemetente).set(u"UfRemetente", b.ufRemetente);
    r.setDate(u"Emissao", b.emissao).set(u"SerieDaNota", n.serie);
    // The thousands dots go before the padding: 1.234 becomes 0000001234.
    r.set(u"NotaFiscal", numero(QString(n.notaFiscal).remove(u'.'), 10)).set(u"ValorDaNota", quantia(n.valor, 14, 2, fator()));
    escreve(r, b.conhecimento);
}

// The systems see an invoice differently. CucaWin gets an E200 and E201 pair per CFOP row under
// the sender's document; Folhamatic gets one E200 with an E201 per row under the recipient's.
void Escrita::documentosDaNota(const NotaDeSaidaFml &n)
{
    const QString num = numero(n.notaFiscal, 10);
    if (!folhamatic()) {
        // a pair per CFOP row, each with the invoice's whole sums
        for (const CfopDaNotaFml &c : n.cfops) {
            const bool clientes = e902(c.cfop);
            const QString valor = quantia(clientes ? n.valorDosClientes : c.total, 14, 2, fator());
            // The mark sets the pair of a 902 row apart from the invoice's other pairs, which
            // share its series, number and document. Both records of the pair need the same mark.
            const QString marca = clientes ? QStringLiteral("??") : QString();
            RecordWriter &d = registro("E200NFS");
            d.set(u"Serie", n.serie).set(u"Marca", marca).set(u"Numero", num).set(u"Documento", documento(n.remetente));
            d.setDate(u"Emissao", n.emissao).set(u"Uf", n.ufRemetente).set(u"Valor", valor);
            escreve(d, n.notaFiscal);
            RecordWriter &v = registro("E201NFS");
            v.set(u"Serie", n.serie).set(u"Marca", marca).set(u"Numero", num).set(u"Documento", documento(n.remetente));
            v.set(u"Cfop", cfopDe(c.classeCfop, c.cfop)).set(u"ValorA", valor).set(u"ValorB", valor).set(u"ValorC", valor);
            v.set(u"Aliquota", percentual(n.aliquota * fator() / 100.0)).set(u"Icms", quantia(c.icms, 14, 2, fator())).setInteger(u"Ordem", 1);
            escreve(v, n.notaFiscal);
        }
        return;
    }
    // An invoice without CFOP rows writes nothing here, and escreveArquivoFml skips its transport
    // and item records by the same test.
    if (n.cfops.isEmpty())
        return;
    const bool cancelada = n.cancelada();
    const double itens = n.totalDosItens();
    // The first item stands for the whole invoice when the rate and the presence of ICMS are read.
    // value(0) gives a default item when there are none, where an index would be out of range.
    const ItemFml primeiro = n.itens.value(0);
    RecordWriter &d = registro("E200NFS");
    d.set(u"Numero", num).set(u"Documento", documento(n.destinatario)).setDate(u"Emissao", n.emissao).set(u"Uf", n.ufDestinatario);
    d.set(u"Cancelado", cancelada ? QStringLiteral("S") : QStringLiteral("N"));
    d.set(u"Valor", cancelada ? QString(14, u'0') : quantia(itens + n.valorDosClientes, 14, 2));
    // Tells how many E201 records follow, so the loop below must write exactly one per row.
    d.setInteger(u"Registros", n.cfops.size());
    escreve(d, n.notaFiscal);
    int ordem = 0;
    for (const CfopDaNotaFml &c : n.cfops) {
        RecordWriter &v = registro("E201NFS");
        v.set(u"Numero", num).set(u"Documento", documento(n.destinatario)).set(u"Cfop", cfopPeloEstado(n.ufDestinatario, c.classeCfop, c.cfop));
        const bool clientes = e902(c.cfop);
        v.set(u"ValorA", !cancelada && !clientes && primeiro.icms != 0 ? quantia(itens, 14, 2) : QString(14, u'0'));
        // a rate with decimals is written as its whole percent, rounded, where the run stopped before
        v.set(u"Aliquota", cancelada ? QStringLiteral("000") : numero(QString::number(std::llround(primeiro.aliquota)).left(3), 3));
        v.set(u"Icms", cancelada ? QString(14, u'0') : quantia(n.icmsDosItens(), 14, 2));
        // An ordinary row puts the items' total in ValorA when there is ICMS, otherwise in ValorB.
        // A 902 row uses ValorB for the clients' goods, or for the items if that value is 0. With
        // ICMS, items of 300 and clients' goods of 200, the ordinary row has 300 in ValorA, the
        // 902 row 200 in ValorB, and the E200 shows 500.
        double b = 0;
        if (!cancelada)
            b = !clientes ? (primeiro.icms != 0 ? 0.0 : itens) : (n.valorDosClientes != 0 ? n.valorDosClientes : itens);
        v.set(u"ValorB", quantia(b, 14, 2)).setInteger(u"Ordem", ++ordem);
        escreve(v, n.notaFiscal);
    }
}

// Uses the same party as the invoice's E200: the recipient for Folhamatic, the sender for CucaWin.
void Escrita::transporte(const NotaDeSaidaFml &n)
{
    RecordWriter &r = registro("E221");
    r.set(u"Numero", numero(n.notaFiscal, 10)).set(u"Documento", documento(folhamatic() ? n.destinatario : n.remetente));
    if (!folhamatic())
        r.set(u"Serie", n.serie);
    // These amounts are written in full, as quantia falls back to 100 when no percentage is given.
    r.set(u"ValorDoFrete", quantia(n.valorDoFrete, 14, 2)).set(u"FreteSeguro", quantia(n.freteSeguro, 14, 2));
    // Folhamatic counts each item once per CFOP row, as its reading of the invoice joins them
    const qsizetype itens = n.itens.size() * (folhamatic() ? n.cfops.size() : 1);
    // Three items under two CFOP rows are counted as 006 for Folhamatic and 003 for CucaWin.
    r.set(u"Itens", numero(QString::number(itens), 3)).setDate(u"Emissao", n.emissao);
    r.set(u"PesoBruto", quantia(n.pesoBruto, 13, 3)).set(u"PesoLiquido", quantia(n.pesoLiquido, 13, 3));
    r.set(u"Transportadora", documento(n.transportadora)).set(u"Placa", n.placa);
    r.set(u"Volumes", numero(QString::number(n.volumes), 17)).set(u"Especie", n.especie);
    escreve(r, n.notaFiscal);
}

// `ordem` matters for Folhamatic alone, where it numbers the items from 1 within the invoice;
// CucaWin writes the item's stored sequence.
void Escrita::item(const NotaDeSaidaFml &n, const ItemFml &i, int ordem)
{
    RecordWriter &r = registro("E222");
    r.set(u"Numero", numero(n.notaFiscal, 10)).set(u"Documento", documento(folhamatic() ? n.destinatario : n.remetente));
    if (folhamatic()) {
        r.set(u"Item", numero(QString::number(ordem), 3));
        // Every item takes the operation of the invoice's first CFOP row.
        const CfopDaNotaFml c = n.cfops.value(0);
        r.set(u"Cfop", cfopPeloEstado(n.ufDestinatario, c.classeCfop, c.cfop));
    } else {
        r.set(u"Serie", n.serie).set(u"Item", i.sequencia);
    }
    // The rate has seven positions, four of them decimals: 12 is 0120000.
    r.set(u"CodigoDoProduto", i.codigoDoProduto).set(u"Aliquota", quantia(i.aliquota, 7, 4)).set(u"Quantidade", quantia(i.quantidade, 14, 3));
    r.set(u"Total", quantia(i.total, 14, 2)).set(u"ValorUnitario", quantia(i.valorUnitario, 14, 4)).set(u"Icms", quantia(i.icms, 14, 2));
    escreve(r, n.notaFiscal);
}

}  // namespace

// A bill is marked CANCELADO and an invoice CANCELADA. The match is exact apart from outer blanks,
// so the two words must not be exchanged.
bool ConhecimentoFml::cancelado() const { return situacao.trimmed() == QLatin1String("CANCELADO"); }
bool NotaDeSaidaFml::cancelada() const { return situacao.trimmed() == QLatin1String("CANCELADA"); }
double NotaDeSaidaFml::totalDosItens() const
{
    double t = 0;
    for (const ItemFml &i : itens)
        t += i.total;
    return t;
}
double NotaDeSaidaFml::icmsDosItens() const
{
    double t = 0;
    for (const ItemFml &i : itens)
        t += i.icms;
    return t;
}

// Kept apart from escreveArquivoFml, whose list stays empty when nothing was found.
QStringList cabecalhoDosErros()
{
    return {QString::fromUtf8(" * * * * * RELATÓRIO DE ERROS ENCONTRADOS PELO CARROVELOX PARA IMPORTAÇÃO NO FOLHAMATIC * * * * *"), QString(98, u'_')};
}

// The order of the calls is the order of the file. The returned messages stem from the
// participants of a Folhamatic run; for CucaWin the list is empty.
QStringList escreveArquivoFml(Sistema sistema, TipoDoArquivo tipo, const ConteudoFml &c, double fator, const SaidaFml &saida)
{
    Escrita e(sistema, fator, saida);
    QStringList erros;
    RecordWriter &cabecalho = e.registro("E001");
    cabecalho.set(u"Empresa", c.empresa);
    e.escreve(cabecalho, u"E001");
    e.comeca("E010", int(c.participantes.size()));
    for (const ParticipanteFml &p : c.participantes) {
        e.participante(p, erros);
        e.passo();
    }
    if (tipo == TipoDoArquivo::Conhecimentos) {
        e.comeca("E200", int(c.conhecimentos.size()));
        // Counted during the first pass, because the E220 total has to be announced before the
        // second pass begins.
        int notas = 0;
        for (const ConhecimentoFml &b : c.conhecimentos) {
            e.conhecimento(b);
            notas += int(b.notas.size());
            e.passo();
        }
        e.comeca("E220", notas);
        // A second pass over the same bills, so that their E200 and E201 pairs all stand before
        // the first E220.
        for (const ConhecimentoFml &b : c.conhecimentos)
            for (const NotaDoConhecimentoFml &n : b.notas) {
                e.notaDoConhecimento(b, n);
                e.passo();
            }
        return erros;
    }
    e.comeca("E020", int(c.produtos.size()));
    for (const ProdutoFml &p : c.produtos) {
        e.produto(p);
        e.passo();
    }
    // The total counts invoices, not lines: documentosDaNota may write several records or none,
    // and still one step is reported.
    e.comeca("E200", int(c.notas.size()));
    for (const NotaDeSaidaFml &n : c.notas) {
        e.documentosDaNota(n);
        e.passo();
    }
    if (sistema == Sistema::Folhamatic) {
        // each invoice's transport record with its items right after it
        e.comeca("E221", int(c.notas.size()));
        for (const NotaDeSaidaFml &n : c.notas) {
            // Keeps transport and item records from appearing for an invoice that has no E200.
            if (!n.cfops.isEmpty()) {
                e.transporte(n);
                int ordem = 0;
                for (const ItemFml &i : n.itens)
                    e.item(n, i, ++ordem);
            }
            // Outside the condition, so a skipped invoice also counts and the steps reach the
            // announced total.
            e.passo();
        }
        return erros;
    }
    e.comeca("E221", int(c.notas.size()));
    // Added up while the transports are written, ready for the E222 announcement that follows
    // them.
    int itens = 0;
    for (const NotaDeSaidaFml &n : c.notas) {
        e.transporte(n);
        itens += int(n.itens.size());
        e.passo();
    }
    e.comeca("E222", itens);
    for (const NotaDeSaidaFml &n : c.notas)
        for (const ItemFml &i : n.itens) {
            // CucaWin takes the number from the item itself, so the 0 is not written.
            e.item(n, i, 0);
            e.passo();
        }
    return erros;
}

// `entrada` is read by position: two characters of branch, six from index 3 and up to four from
// index 10. For bills, 01-202401-ABCD gives EXPORTACAO_DE_CTRC_202401_FILIAL_01_EMPRESA_ABCD.FML.
QString nomeDoArquivoFml(TipoDoArquivo tipo, const QString &entrada)
{
    const QString dados = (entrada.mid(3, 6) + QStringLiteral("_FILIAL_") + entrada.left(2) + QStringLiteral("_EMPRESA_") + entrada.mid(10, 4).trimmed()).trimmed();
    const QString prefixo = tipo == TipoDoArquivo::Conhecimentos ? QStringLiteral("EXPORTACAO_DE_CTRC_") : QStringLiteral("EXPORTACAO_DE_NFS_");
    return os::fileNameComponent(QString(prefixo + dados + QStringLiteral(".FML")).toUpper());
}

namespace {

QString dataDo2009(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// A null registration and the word ISENTA both become ISENTO. An empty one that is not flagged as
// null is passed on unchanged.
QString inscricaoDo2009(const QString &inscricao, bool nula)
{
    return nula || inscricao.trimmed() == QLatin1String("ISENTA") ? QStringLiteral("ISENTO") : inscricao;
}
// The masks used below already have the width of their fields; a larger amount gives a longer
// text, which loses its last characters.
QString valorDo2009(const char16_t *mascara, double v, int largura) { return text::formatFloat(mascara, v).left(largura); }
// Skips two characters and takes up to six, as in 00123456 to 123456, with no zero padding.
QString numeroDo2009(const Conhecimento2009 &b) { return b.conhecimento.mid(2, 6).trimmed(); }

// Builds the field names from the party's suffix, such as Cnpj with Pagador, so the layout must
// hold each combination. The state is set for the payer alone.
void parte(RecordWriter &r, const char16_t *quem, const ParteDoArquivo2009 &p, bool comUf)
{
    const QString q = QString::fromUtf16(quem);
    r.set(QString(QStringLiteral("Cnpj") + q), p.cnpj).set(QString(QStringLiteral("Razao") + q), p.razaoSocial);
    r.set(QString(QStringLiteral("Inscricao") + q), inscricaoDo2009(p.inscricao, p.inscricaoNula)).set(QString(QStringLiteral("Ibge") + q), p.ibge.left(9));
    if (comUf)
        r.set(QString(QStringLiteral("Uf") + q), p.uf);
}

}  // namespace

QString documentoDo2009(const EmpresaDoArquivo2009 &e, const Conhecimento2009 &b, double fator)
{
    RecordWriter r(layoutDo2009(), u"Documento");
    // The percentage applies to the freight, which is written twice in two widths; fretePeso goes
    // out as stored.
    const double frete = b.freteTotal * fator / 100.0;
    r.set(u"CnpjEmpresa", e.cnpj).set(u"Serie", b.serie).set(u"Numero", numeroDo2009(b)).set(u"Emissao", dataDo2009(b.emissao));
    parte(r, u"Pagador", b.pagador, true);
    parte(r, u"Remetente", b.remetente, false);
    parte(r, u"Destinatario", b.destinatario, false);
    // The company has no null flag, so a blank registration is treated as null and becomes ISENTO.
    r.set(u"RazaoEmpresa", e.razaoSocial).set(u"InscricaoEmpresa", inscricaoDo2009(e.inscricao, e.inscricao.trimmed().isEmpty()));
    r.set(u"IbgeEmpresa", e.ibge.left(9)).set(u"IbgeColeta", b.ibgeColeta.left(9)).set(u"Placa", b.placa);
    r.set(u"Frete12", valorDo2009(u"000000000.00", frete, 12)).set(u"Frete18", valorDo2009(u"000000000000000.00", frete, 18));
    r.set(u"FretePeso", valorDo2009(u"00000000000000.000", b.fretePeso, 18));
    // the invoices' count as three digits, where the first characters of "2,000" stood
    r.set(u"Notas", shell::IncrementaComZeros(QString::number(b.notas.size()), 0, 3));
    return r.write(b.conhecimento);
}

QString valoresDo2009(const EmpresaDoArquivo2009 &e, const Conhecimento2009 &b, double fator)
{
    RecordWriter r(layoutDo2009(), u"Valores");
    // The operation is written with a point and a closing blank: 5 and 352 give "5.352 ".
    r.set(u"Numero", numeroDo2009(b)).set(u"Cfop", b.classeCfop.left(1) + u'.' + b.cfop.left(3).leftJustified(3, u' ') + u' ');
    r.set(u"FreteTotal", valorDo2009(u"000000000.00", b.freteTotal * fator / 100.0, 12));
    // Freight and base follow the percentage, while the rate and the ICMS are written as stored.
    r.set(u"Base", valorDo2009(u"000000000.00", b.base * fator / 100.0, 12)).set(u"Aliquota", valorDo2009(u"00.0000", b.aliquota, 7));
    r.set(u"Icms", valorDo2009(u"000000000.00", b.icms, 12));
    r.set(u"CifFob", b.cifFob.trimmed() == QLatin1String("CIF") ? QStringLiteral("1") : QStringLiteral("2")).set(u"UfFilial", e.uf);
    return r.write(b.conhecimento);
}

QString notaDo2009(const Conhecimento2009 &b, const NotaDoConhecimentoFml &n, double fator)
{
    RecordWriter r(layoutDo2009(), u"Nota");
    // FOB takes the sender as the invoice's party; any other value, an empty one included, takes
    // the recipient.
    const bool fob = b.cifFob.trimmed() == QLatin1String("FOB");
    const ParteDoArquivo2009 &p = fob ? b.remetente : b.destinatario;
    r.set(u"NotaFiscal", n.notaFiscal.mid(2, 6)).set(u"Emissao", dataDo2009(b.emissao)).set(u"Uf", p.uf.trimmed()).set(u"Cnpj", p.cnpj);
    r.set(u"Inscricao", inscricaoDo2009(p.inscricao, p.inscricaoNula));
    // This is the freight of the whole bill, repeated on the line of each of its invoices and not
    // divided among them.
    r.set(u"Frete16", valorDo2009(u"0000000000000.00", b.freteTotal * fator / 100.0, 16));
    return r.write(b.conhecimento);
}

}  // namespace cv::exports::cucawin
