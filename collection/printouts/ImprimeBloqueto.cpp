/*
 * Prints, previews or exports the boleto of one duplicata. ImprimeBloqueto opens the datasets held
 * by the global TForm_Blq and copies their fields into a new title. An account not set for laser
 * printing then goes to the bank's pre-printed form, which reads the datasets themselves;
 * otherwise the title goes through Producao. For the personalised layout escreveDetalhe first
 * fills the title's instruction lines, sending out a page whenever they are full, so the final
 * page is built from the lines that remain. Producao outputs each page at once or gathers them for
 * one PDF, and its fim turns the last outcome into the result.
 */
#include "collection/printouts/ImprimeBloqueto.h"

#include "collection/Consultas.h"
#include "collection/engine/Rotinas.h"
#include "collection/printouts/Bloquetos.h"
#include "collection/printouts/LayoutsDoBoleto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QFileInfo>
#include <QPointer>

namespace cv::collection::printouts {

namespace sql = consultas;
using Situacao = ResultadoDoBloqueto::Situacao;

namespace {

remote::ConnectionBroker *g_broker = nullptr;
// QPointer becomes null when the form is destroyed, so Form_Blq then builds a new form instead of
// returning a dangling reference.
QPointer<TForm_Blq> g_form;

// The dataset is a child of dono and is deleted with it, so callers hold plain pointers and must
// not delete them.
data::ClientDataSet *conjunto(QObject *dono, remote::ConnectionBroker *broker, const char *nome)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

// Runs a query on a dataset that is reused from call to call. The names in params must match the
// parameter names of the query text, which differ between queries: "P0" in some, "Cnpj" or
// "Empresa" in others.
void abre(data::ClientDataSet *ds, const char *consulta, std::initializer_list<std::pair<const char *, QVariant>> params)
{
    // The dataset may still be open on the previous duplicata, so it is closed before its command
    // and parameters change.
    ds->close();
    ds->setCommandText(QString::fromUtf8(consulta));
    for (const auto &[nome, valor] : params)
        ds->setParam(QLatin1String(nome), valor);
    ds->open();
}

QString txt(const data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString(); }
double num(const data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); }
QVariant valor(const data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->value(); }
Dinheiro dinheiro(const data::ClientDataSet *ds, const char *campo) { return Dinheiro::deDouble(num(ds, campo)); }
Data dia(const data::ClientDataSet *ds, const char *campo)
{
    // A null date becomes an empty Data, which the layouts print as blank and which the due-date
    // arithmetic in preencheTitulo tests for.
    const data::Field *f = ds->fieldByName(QLatin1String(campo));
    return f->isNull() ? Data() : Data::de(f->asDateTime());
}

// A CNPJ "99.999.999/9999-99" has characters at positions 17-18; a CPF "999.999.999-99" not.
bool cnpjFormatado(const QString &documento) { return documento.size() >= 17; }

// Both CEPs of the boleto as their eight digits: a stored "13010-000" would otherwise lose its
// last digit to the cut at eight characters.
QString oitoDigitos(const QString &cep) { return shell::SoNumeros(cep.trimmed()).left(8); }

// The five free instructions of the account, in order.
QStringList instrucoesDaConta(const data::ClientDataSet *conta)
{
    QStringList r;
    for (const char *c : {"InstrucaoLivre01", "InstrucaoLivre02", "InstrucaoLivre03", "InstrucaoLivre04", "InstrucaoLivre05"})
        r << txt(conta, c);
    return r;
}

// Copies the rows into the title. Several title fields carry a value other than their name says,
// because the personalised layout prints them elsewhere: check PreencherPersonalizado before
// changing one. The account row must exist; the payer row may be missing.
void preencheTitulo(TbolTitulo &t, const data::ClientDataSet *dup, const data::ClientDataSet *cli, const data::ClientDataSet *conta,
                    bool padrao)
{
    const shell::TConfig &s = shell::Config();
    t.AceiteDocumento = txt(conta, "Aceite").trimmed() == QLatin1String("S") ? TAceiteDocumento::adSim : TAceiteDocumento::adNao;
    t.Carteira = txt(conta, "Carteira");
    // Carries the account's company name to the personalised layout, which prints it as the
    // heading of the upper band. Cedente.Nome below is a separate value, used in the compensation
    // part.
    t.MotivoRejeicaoComando = txt(conta, "RazaoSocial");

    TbolCedente &ced = t.Cedente;
    ced.CodigoCedente = txt(conta, "CodigoDoCedente");
    ced.DigitoCodigoCedente = txt(conta, "DigitoDoCedente");
    // An account with a Sacador prints its Descricao as the cedente; without one it prints its
    // RazaoSocial. A Sacador of blanks counts as none.
    ced.Nome = txt(conta, "Sacador").trimmed().isEmpty() ? txt(conta, "RazaoSocial") : txt(conta, "Descricao");
    ced.NumeroCPFCGC = txt(conta, "Cnpj");
    ced.TipoInscricao = cnpjFormatado(ced.NumeroCPFCGC) ? TTipoInscricao::tiPessoaJuridica : TTipoInscricao::tiPessoaFisica;
    // The cedente's address comes from the session's configuration and not from the account row.
    // Street type, street and number are joined here into the one Rua field.
    ced.Endereco.Rua = s.TipoDeEndereco.trimmed() + u' ' + s.Endereco.left(40) + u' ' + s.Numero.left(10);
    ced.Endereco.Bairro = s.Bairro.trimmed();
    ced.Endereco.Cidade = s.Cidade.trimmed();
    ced.Endereco.Estado = s.Uf.trimmed().left(2);
    ced.Endereco.CEP = oitoDigitos(s.Cep);
    ced.Telefone = s.Fone.trimmed();
    // Complemento carries the site and EMail, on the next line, carries series and invoice, such
    // as "1-4567". The personalised layout prints them as txtSite and txtFatura.
    ced.Endereco.Complemento = s.Site.trimmed();
    ced.Endereco.EMail = txt(dup, "SerieDaFatura").trimmed() + u'-' + txt(dup, "Fatura").trimmed();
    ced.ContaBancaria.Banco.setCodigo(txt(conta, "Banco"));
    ced.ContaBancaria.CodigoAgencia = txt(conta, "Agencia");
    ced.ContaBancaria.DigitoAgencia = txt(conta, "DigitoDaAgencia");
    ced.ContaBancaria.NumeroConta = txt(conta, "ContaCorrente");
    ced.ContaBancaria.DigitoConta = txt(conta, "DigitoDaContaCorrente");

    TbolPessoa &sac = t.Sacado;
    // Without a payer row the document is an empty string. It then takes the CPF branch below,
    // where mid() on an empty string yields empty pieces, so the number stays empty.
    const QString doc = cli->isEmpty() ? QString() : txt(cli, "Cnpj");
    if (cnpjFormatado(doc)) {
        sac.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
        // Picks the digits out by position, skipping the punctuation: "12.345.678/0001-95" gives
        // 12 + 345 + 678 + 0001 + 95, that is "12345678000195". The layouts put the punctuation
        // back with a mask, so the title must hold digits only.
        sac.NumeroCPFCGC = doc.mid(0, 2) + doc.mid(3, 3) + doc.mid(7, 3) + doc.mid(11, 4) + doc.mid(16, 2);
    } else {
        sac.TipoInscricao = TTipoInscricao::tiPessoaFisica;
        // The same by position for a CPF: "123.456.789-09" gives 123 + 456 + 789 + 09, that is
        // "12345678909".
        sac.NumeroCPFCGC = doc.mid(0, 3) + doc.mid(4, 3) + doc.mid(8, 3) + doc.mid(12, 2);
    }
    if (!cli->isEmpty()) {
        sac.Nome = txt(cli, "RazaoSocial");
        sac.Endereco.Rua = txt(cli, "CobTipoDeEndereco").trimmed() + u' ' + txt(cli, "CobEndereco") + u' ' + txt(cli, "CobNumero");
        sac.Endereco.Bairro = txt(cli, "CobBairro");
        sac.Endereco.Cidade = txt(cli, "CobCidade");
        sac.Endereco.Estado = txt(cli, "CobUf").left(2);
        sac.Endereco.CEP = oitoDigitos(txt(cli, "CobCep"));
    }

    const QString banco = txt(conta, "Banco").trimmed();
    // Bank 237 takes the carteira in front of up to 11 characters of the number; the other banks
    // take the first 10 characters alone. For bank 041 nossoNumeroMostrado later splits those 10
    // into 8 and 2.
    t.NossoNumero = banco == QLatin1String("237") ? txt(conta, "Carteira").trimmed() + txt(dup, "NossoNumero").left(11)
                                                  : txt(dup, "NossoNumero").left(10);
    if (banco == QLatin1String("748"))
        t.LocalPagamento = QStringLiteral("PAGÁVEL PREFERENCIALMENTE NAS COOPERATIVAS DE CRÉDITO DO SICREDI");
    t.NumeroDocumento = txt(dup, "Fatura") + u' ' + txt(dup, "SerieDaFatura");
    t.ValorDespesaCobranca = dinheiro(dup, "ValorTaxaBancaria");
    t.ValorDocumento = dinheiro(dup, "Saldo");
    t.DataDocumento = dia(dup, "Emissao");
    t.DataVencimento = dia(dup, "Vencimento");
    // Fine and daily interest start the day after the due date: due on the 10th, both are charged
    // from the 11th. A duplicata without a due date leaves both dates empty, and the instruction
    // lines then drop their "a partir de" part.
    const Data diaSeguinte = t.DataVencimento.vazia() ? Data() : Data(t.DataVencimento.valor() + 1);
    t.ValorMulta = dinheiro(dup, "ValorDaMulta");
    t.DataMulta = diaSeguinte;
    t.ValorMoraJuros = dinheiro(dup, "ValorJurosAoDia");
    t.DataMoraJuros = diaSeguinte;
    t.Instrucoes.clear();
    // Only "PADRAO" puts the account's instructions into the title. In the personalised layout the
    // same list is the detail area that escreveDetalhe fills, and the account's instructions
    // travel in ArgumentosDeSaida instead.
    if (padrao)
        t.Instrucoes = instrucoesDaConta(conta);
}

// The pages of one call: each page goes out as it is produced, or, for the PDF copy, all
// pages of the duplicata go into one file at the end.
class Producao {
public:
    Producao(bool visualizar, bool copia, ContextoDoBoleto contexto, ArgumentosDeSaida argumentos)
        : m_visualizar(visualizar), m_copia(copia), m_contexto(std::move(contexto)), m_args(std::move(argumentos))
    {
    }

    // False when the user cancelled or the output failed: the call stops there.
    bool produz(const TbolTitulo &t, bool continuacao)
    {
        // Works on a copy, so clearing the arguments for a continuation page leaves m_args whole
        // for the final page.
        ArgumentosDeSaida a = m_args;
        // a continuation page carries no instructions and no fee; it keeps the call's copy flag,
        // so a preview's continuation is previewed too
        if (continuacao) {
            a = ArgumentosDeSaida{};
            a.GerarCopia = m_args.GerarCopia;
        }
        // In copy mode nothing goes out yet and the answer is true; the file is written by fim. An
        // exception on a later page therefore leaves the file of an earlier call as it was.
        if (m_copia) {
            const print::PageDocument doc = PaginaDoTitulo(t, a, m_contexto);
            // The page setup, with the document title, is taken from the first page produced;
            // later ones add only their pages.
            if (m_paginas.pages.isEmpty())
                m_paginas.setup = doc.setup;
            m_paginas.pages += doc.pages;
            return true;
        }
        m_saida = m_visualizar ? Visualizar(t, a, m_contexto) : Imprimir(t, a, m_contexto);
        return m_saida.ok();
    }

    // Builds the caller's result from the last output made. In copy mode this is where the PDF is
    // written, so it must be called once, after the last page. With no pages gathered the result
    // stays at its default, SemLayout.
    ResultadoDoBloqueto fim(const QString &arquivo)
    {
        ResultadoDoBloqueto r;
        if (m_copia) {
            if (m_paginas.pages.isEmpty())
                return r;
            m_saida = ExportaBoleto(m_paginas, arquivo);
        }
        using S = SaidaDoBoleto::Situacao;
        switch (m_saida.situacao) {
        case S::Visualizado: r.situacao = Situacao::Visualizado; break;
        case S::Impresso: r.situacao = Situacao::Impresso; break;
        case S::Cancelado: r.situacao = Situacao::Cancelado; break;
        case S::Exportado: r.situacao = Situacao::Exportado; break;
        case S::Falhou: r.situacao = Situacao::Falhou; break;
        case S::Nada: r.situacao = Situacao::SemLayout; break;
        }
        r.mensagem = m_saida.mensagem;
        r.arquivo = m_saida.arquivo;
        return r;
    }

private:
    bool m_visualizar, m_copia;
    ContextoDoBoleto m_contexto;
    ArgumentosDeSaida m_args;
    SaidaDoBoleto m_saida;
    print::PageDocument m_paginas;
};

const QString kTraco(98, u'-');

// The detail area of the personalised boleto: the invoice's bills of lading with their totals,
// the observations and the service invoices, over as many pages as they need.
class Detalhe {
public:
    Detalhe(TbolTitulo &t, Producao &p) : m_t(t), m_p(p) {}

    // Cuts the line at the width of the detail area, so an overlong field loses its tail instead
    // of running out of the area.
    void linha(const QString &l) { m_t.Instrucoes << l.left(kLarguraDoDetalhe); }
    // False when the page could not go out.
    bool quebra()
    {
        // A continuation page shows a zero document value, so that only the final page asks for
        // payment. ImprimeBloqueto sets the real value again before that page.
        m_t.ValorDocumento = Dinheiro();
        linha(kTraco);
        // 83 blanks and the 15 characters of the text make 98, which ends the word flush with the
        // dashed rule above it.
        linha(QString(83, u' ') + QStringLiteral("Continua......."));
        if (!m_p.produz(m_t, true))
            return false;
        // The lines just sent are dropped only after the page went out. The next page opens with a
        // rule and no column headings.
        m_t.Instrucoes.clear();
        linha(kTraco);
        contador = 0;
        return true;
    }

    // Counts table rows and not printed lines. Starting at 1, the first page breaks after 37
    // bills: 2 heading lines + 37 + 2 closing lines = 41. Later pages start at 0 and break after
    // 38: 1 rule + 38 + 2 = 41.
    int contador = 1;

private:
    TbolTitulo &m_t;
    Producao &m_p;
};

QString comoTexto(const data::ClientDataSet *ds, const char *campo) { return print::displayText(valor(ds, campo)); }

// Writes the bills of lading, the observations and the service invoices into the title's lines,
// breaking pages on the way. The lines of the last page are left in the title for the caller to
// print. False means that a page did not go out and that the caller must stop.
bool escreveDetalhe(TForm_Blq &f, Detalhe &d, const data::ClientDataSet *dup)
{
    using shell::EspacosADireita;
    using shell::EspacosAEsquerda;
    using shell::ValorComEspacos;
    data::ClientDataSet *ctrc = f.ClientDataSet_Ctrc;
    abre(ctrc, sql::ConhecimentosDoBloqueto, {{"P0", txt(dup, "Empresa")}, {"P1", txt(dup, "Fatura")}, {"P2", txt(dup, "SerieDaFatura")}});
    if (!ctrc->isEmpty()) {
        d.linha(QStringLiteral("CTRC     ORI/DES  REMETENTE/DESTINATÁRIO         VOL      PESO  N.F      C/F    VLR N.F      FRETE"));
        d.linha(kTraco);
        double notas = 0, volumes = 0, peso = 0, valorDasNotas = 0, fretes = 0;
        int conhecimentos = 0;
        for (ctrc->first(); !ctrc->eof(); ctrc->next()) {
            const double qtde = num(ctrc, "QtdeNF");
            // The columns are held together by padding and cutting each piece to a fixed width. A
            // "+" after the invoice number marks a bill that covers two or more invoices, of which
            // one number is shown.
            d.linha(txt(ctrc, "Conhecimento").left(9) + txt(ctrc, "SiglaOrigem").left(3) + u'/' + txt(ctrc, "SiglaDestino").left(3)
                    + QStringLiteral("  ") + EspacosADireita(txt(ctrc, "RazaoSocialRemetente").left(26), 26) + u' '
                    + EspacosAEsquerda(comoTexto(ctrc, "Volumes"), 7) + EspacosAEsquerda(comoTexto(ctrc, "Peso"), 10)
                    + QStringLiteral("  ") + txt(ctrc, "NotaFiscal").left(6) + u' ' + (qtde >= 2 ? u'+' : u' ') + u' '
                    + txt(ctrc, "CifFob").left(3) + ValorComEspacos(11, 2, num(ctrc, "ValorDaNota"))
                    + ValorComEspacos(11, 2, num(ctrc, "FreteTotal")));
            // Adds the number of invoices in each bill, so the NF total can exceed the CTRC total:
            // three bills with 1, 2 and 4 invoices give CTRC 3 and NF 7.
            notas += qtde;
            ++conhecimentos;
            volumes += num(ctrc, "Volumes");
            peso += num(ctrc, "Peso");
            valorDasNotas += num(ctrc, "ValorDaNota");
            fretes += num(ctrc, "FreteTotal");
            if (++d.contador == 38 && !d.quebra())
                return false;
        }
        d.linha(kTraco);
        d.linha(QStringLiteral("TOTAIS - CTRC(s) ") + EspacosAEsquerda(QString::number(conhecimentos), 4) + QStringLiteral(" - NF(s) ")
                + ValorComEspacos(5, 0, notas) + QString(10, u' ') + EspacosAEsquerda(print::displayText(volumes), 7)
                + EspacosAEsquerda(print::displayText(peso), 10) + ValorComEspacos(25, 2, valorDasNotas) + ValorComEspacos(11, 2, fretes));

        const double desconto = num(dup, "Desconto"), taxa = num(dup, "ValorTaxaBancaria");
        if (desconto > 0 || taxa > 0) {
            // Keeps the observations in one piece. The block takes up to 7 lines; with the counter
            // at 30 a first page holds 2 + 29 + 2 lines and the block brings it to 40, while
            // anything above 30 starts a new page first.
            if (d.contador > 30 && !d.quebra())
                return false;
            d.linha(QString());
            d.linha(QStringLiteral("------------------------------- *** O B S E R V A Ç Õ E S *** ------------------------------------"));
            // The fee is taken out here because it has its own "(+)" line below: 1003.50 with a
            // fee of 3.50 prints 1000.00 and then 3.50.
            d.linha(QStringLiteral("Valor da Duplicata R$ ") + ValorComEspacos(11, 2, num(dup, "ValorDaDuplicata") - taxa));
            if (desconto > 0)
                d.linha(QStringLiteral("Desconto Concedido R$ ") + ValorComEspacos(11, 2, desconto) + QStringLiteral(" (-)"));
            if (taxa > 0)
                d.linha(QStringLiteral("Taxa Bancária      R$ ") + ValorComEspacos(11, 2, taxa) + QStringLiteral(" (+)"));
            d.linha(QStringLiteral("Valor Devido       R$ ") + ValorComEspacos(11, 2, num(dup, "Saldo")) + QStringLiteral(" (=)"));
            d.linha(kTraco);
        }
    }

    data::ClientDataSet *nfs = f.ClientDataSet_NotaFiscalServico;
    abre(nfs, sql::NotasDeServicoDoBloqueto,
         {{"Empresa", txt(dup, "Empresa")}, {"Fatura", txt(dup, "Fatura")}, {"SerieDaFatura", txt(dup, "SerieDaFatura")}});
    if (!nfs->isEmpty()) {
        d.linha(QStringLiteral("NOTA FISCAL  CFOP  EMISSAO    CLIENTE                    TOTAL DA NOTA    TOTAL ISS   ALIQUOTA ISS"));
        d.linha(kTraco);
        // The service invoices go on with the counter of the bills, so both tables share the page
        // limit of 38.
        ++d.contador;
        int linhas = 0;
        for (nfs->first(); !nfs->eof(); nfs->next()) {
            d.linha(txt(nfs, "SerieDaNotaFiscal") + u' ' + txt(nfs, "NotaFiscal") + u' ' + txt(nfs, "ClasseCFOP") + u'.' + txt(nfs, "Cfop")
                    + u' ' + comoTexto(nfs, "Emissao") + u' ' + EspacosADireita(txt(nfs, "Cliente").left(28).trimmed(), 28) + u' '
                    + ValorComEspacos(11, 2, num(nfs, "TotalDaNota")) + ValorComEspacos(13, 2, num(nfs, "TotalDOIss"))
                    + ValorComEspacos(15, 2, num(nfs, "AliquotaDoiss")));
            ++linhas;
            if (++d.contador == 38 && !d.quebra())
                return false;
        }
        d.linha(kTraco);
        d.linha(QStringLiteral("TOTAIS - NF(s) ") + ValorComEspacos(5, 0, linhas));
        if (d.contador > 30 && !d.quebra())
            return false;
    }
    return true;
}

// Accepts a bare file name only, since ArquivoDaCopia joins it to the copies folder and a path
// would lead out of it. "a/b.pdf" fails because its fileName() is "b.pdf". The backslash has its
// own test because it separates folders on Windows only, and "." and ".." because they equal their
// own fileName().
bool nomeSimples(const QString &nome)
{
    return !nome.isEmpty() && QFileInfo(nome).fileName() == nome && !nome.contains(u'\\') && nome != QLatin1String("..")
           && nome != QLatin1String(".");
}

} // namespace

// A first title is made here so that bolTitulo() has something to return before any boleto is
// printed. The datasets are children of the form and go with it.
TForm_Blq::TForm_Blq(remote::ConnectionBroker *faturamento, QObject *parent)
    : QObject(parent), m_faturamento(faturamento), m_titulo(std::make_unique<TbolTitulo>())
{
    setObjectName(QStringLiteral("Form_Blq"));
    ClientDataSet_LogoTipo = conjunto(this, faturamento, "ClientDataSet_LogoTipo");
    ClientDataSet_Dup = conjunto(this, faturamento, "ClientDataSet_Dup");
    ClientDataSet_Cliente = conjunto(this, faturamento, "ClientDataSet_Cliente");
    ClientDataSet_Conta = conjunto(this, faturamento, "ClientDataSet_Conta");
    ClientDataSet_Ctrc = conjunto(this, faturamento, "ClientDataSet_Ctrc");
    ClientDataSet_NotaFiscalServico = conjunto(this, faturamento, "ClientDataSet_NotaFiscalServico");
    ClientDataSet_Geral = conjunto(this, faturamento, "ClientDataSet_Geral");
}

TForm_Blq::~TForm_Blq() = default;

// Destroys the previous title, so a reference kept from an earlier call must not be used after
// this.
TbolTitulo &TForm_Blq::novoTitulo()
{
    m_titulo = std::make_unique<TbolTitulo>();
    return *m_titulo;
}

QImage TForm_Blq::logoDaEmpresa(const QString &Empresa)
{
    const auto achado = m_logos.constFind(Empresa);
    if (achado != m_logos.constEnd())
        return *achado;
    QImage logo;
    try {
        abre(ClientDataSet_LogoTipo, sql::LogoTipoDaEmpresa, {{"P0", Empresa}});
        if (!ClientDataSet_LogoTipo->isEmpty())
            logo = QImage::fromData(valor(ClientDataSet_LogoTipo, "LogoTipo").toByteArray());
    } catch (const std::exception &) {
        // the boleto prints without a logo
    }
    // An empty image is stored as well, so a company without a logo, or one whose query failed, is
    // not queried again for as long as the form lives.
    m_logos.insert(Empresa, logo);
    return logo;
}

// The form has no parent; it lives until LiberaForm_Blq deletes it. The broker is chosen here
// once, so changing it has no effect on a form that exists.
TForm_Blq &Form_Blq()
{
    if (!g_form)
        g_form = new TForm_Blq(shell::brokerDaTela(g_broker, QStringLiteral("Faturamento")));
    return *g_form;
}

void DefineBrokerDoBloqueto(remote::ConnectionBroker *faturamento) { g_broker = faturamento; }

void LiberaForm_Blq() { delete g_form.data(); }

// Checks the file name, then reads duplicata, payer and account in that order, because the payer's
// CNPJ and the bearer come from the duplicata row. A missing duplicata or account ends the call
// with a message; a missing payer does not, and the boleto prints without payer data.
ResultadoDoBloqueto ImprimeBloqueto(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura, const QString &Ordem,
                                    const QString &Carteira, bool VisualizarAntes, const QString &TipoDeBloqueto,
                                    const QString &GerarCopia, const OpcoesDoBloqueto &opcoes)
{
    (void)Carteira;
    ResultadoDoBloqueto r;
    if (!opcoes.NomeDoArquivo.isEmpty() && !nomeSimples(opcoes.NomeDoArquivo)) {
        r.situacao = Situacao::Falhou;
        r.mensagem = QStringLiteral("Nome de arquivo inválido: ") + opcoes.NomeDoArquivo;
        return r;
    }
    TForm_Blq &f = Form_Blq();
    TbolTitulo &t = f.novoTitulo();
    QString tipo = TipoDeBloqueto;
    const QImage logo = f.logoDaEmpresa(Empresa);

    data::ClientDataSet *dup = f.ClientDataSet_Dup;
    abre(dup, sql::DuplicataDoBloqueto, {{"P0", Empresa}, {"P1", SerieDaFatura}, {"P2", Fatura}, {"P3", Ordem}});
    if (dup->isEmpty()) {
        ui::showMessage(QStringLiteral("Dados deste Título não foram Encontrados."));
        r.situacao = Situacao::NaoEncontrado;
        r.mensagem = QStringLiteral("Dados deste Título não foram Encontrados.");
        r.mensagemMostrada = true;
        return r;
    }
    data::ClientDataSet *cli = f.ClientDataSet_Cliente, *conta = f.ClientDataSet_Conta;
    abre(cli, sql::SacadoDoBloqueto, {{"Cnpj", txt(dup, "Cnpj")}});
    abre(conta, sql::ContaDoBloqueto, {{"P0", txt(dup, "Portador")}, {"P1", QStringLiteral("001")}});
    if (conta->isEmpty()) {
        ui::showMessage(QStringLiteral("Carteira não Localizada"));
        r.situacao = Situacao::Falhou;
        r.mensagem = QStringLiteral("Carteira não Localizada");
        r.mensagemMostrada = true;
        return r;
    }
    // The PDF-only form ignores the type passed in and follows the account: "PADRAO" gives the
    // standard layout, any other text the personalised one.
    if (opcoes.SoPdf)
        tipo = txt(conta, "TipoDeBloqueto").trimmed() == QLatin1String("PADRAO") ? QStringLiteral("PADRAO")
                                                                                : QStringLiteral("PERSONALIZADO");
    if (tipo == QLatin1String("PERSONALIZADO"))
        t.LayoutBoleto = TLayoutBoleto::lbPersonalizado;
    const bool personalizado = t.LayoutBoleto == TLayoutBoleto::lbPersonalizado;
    // A PDF needs one of the laser layouts, so SoPdf counts as laser even for an account that
    // prints on pre-printed forms.
    const bool laser = opcoes.SoPdf || txt(conta, "TipoImpressao").trimmed() == QLatin1String("IMPRESSO (LASER)");

    try {
        preencheTitulo(t, dup, cli, conta, tipo == QLatin1String("PADRAO"));
        if (!laser) {
            // the pre-printed forms print the datasets; a bank without a form prints nothing
            const QString banco = txt(conta, "Banco").trimmed();
            // Returns the untouched result, SemLayout, without a message.
            if (!LayoutDoBloqueto(banco))
                return r;
            r.situacao = ImprimeBlq(banco, f) ? Situacao::Impresso : Situacao::Cancelado;
            return r;
        }
        const QStringList instrucoes = instrucoesDaConta(conta);
        // The values are matched to the fields of ArgumentosDeSaida by position, so their order
        // here must follow the struct.
        ArgumentosDeSaida a{instrucoes[0], instrucoes[1], instrucoes[2], instrucoes[3], instrucoes[4],
                            txt(dup, "Multa"), num(dup, "ValorDoJuros"), GerarCopia};
        // A personalised boleto can have several pages, and Visualizar would write each to the
        // same file, replacing the one before. Gathering them in Producao under this same
        // condition puts them all in one PDF.
        const bool copia = personalizado && (opcoes.SoPdf || (VisualizarAntes && GerarCopia.trimmed() != QLatin1String("NAO")));
        if (opcoes.SoPdf)
            a.GerarCopia = QStringLiteral("SIM");
        // The second argument adds the standard layout under SoPdf. So SoPdf writes a file in
        // either layout, while a plain preview of a standard boleto stays on screen.
        Producao producao(VisualizarAntes || opcoes.SoPdf, copia || (opcoes.SoPdf && !personalizado),
                          ContextoDoBoleto::daSessao(logo), a);
        const QString arquivo = ArquivoDaCopia(opcoes.NomeDoArquivo.isEmpty() ? QStringLiteral("Boleto") : opcoes.NomeDoArquivo);
        if (personalizado) {
            Detalhe d(t, producao);
            // On false the final page is not produced, and fim reports why the last page stopped.
            if (!escreveDetalhe(f, d, dup))
                return producao.fim(arquivo);
        }
        const QString sacador = txt(conta, "Sacador");
        if (!sacador.trimmed().isEmpty())
            t.DescricaoOcorrenciaOriginal = sacador;
        // Replaces the balance set by preencheTitulo, or the zero left by a page break, with
        // balance plus bank fee: 1000.00 and 3.50 give 1003.50. It must stay after escreveDetalhe.
        t.ValorDocumento = dinheiro(dup, "Saldo") + dinheiro(dup, "ValorTaxaBancaria");
        // The returned flag is not needed, because fim reads the outcome that Producao keeps.
        producao.produz(t, false);
        return producao.fim(arquivo);
    } catch (const ErroDeCobranca &e) {
        r.situacao = Situacao::Falhou;
        r.mensagem = e.mensagem();
        return r;
    } catch (const shell::ErroDeConversao &e) {
        // a free field or number with a non-digit: the engine's check digits cannot be computed
        r.situacao = Situacao::Falhou;
        r.mensagem = QString::fromUtf8(e.what());
        return r;
    }
}

// The carteira is unused and the layout text is only a filler, since SoPdf makes ImprimeBloqueto
// take the layout from the account.
ResultadoDoBloqueto GravaBoletoEmPdf(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura, const QString &Ordem,
                                     const QString &NomeDoArquivo)
{
    OpcoesDoBloqueto o;
    o.SoPdf = true;
    o.NomeDoArquivo = NomeDoArquivo;
    return ImprimeBloqueto(Empresa, SerieDaFatura, Fatura, Ordem, QString(), true, QStringLiteral("PERSONALIZADO"),
                           QStringLiteral("SIM"), o);
}

// Invoice "4567" with instalment "1/3" gives "Boleto_4567_13.pdf". With the slash left in,
// nomeSimples would refuse the name.
QString NomeDoBoletoDaParcela(const QString &Fatura, const QString &Ordem)
{
    QString ordem = Ordem.trimmed();
    ordem.remove(u'/');
    return QStringLiteral("Boleto_") + Fatura.trimmed() + u'_' + ordem + QStringLiteral(".pdf");
}

} // namespace cv::collection::printouts
