// "0012", the bank instruction letter: one A4 page, always previewed.
//   the branch letterhead (name, address, district line, CNPJ, telephone) and the date;
//   "À" and the bearer account's bank name, "Agência" and "Conta Corrente" with their digits;
//   "Ref.: Instrução de Cobrança";
//   the opening line, then the current instalment: invoice (series, number), order,
//   nosso número, due date and value;
//   "Instrução:" the coded instruction with the wording of the bank's remittance occurrence
//   table, and the instalment's free instruction lines that are not blank;
//   the closing "Atenciosamente," and the signature line with the company's name under it.
#include "billing/printouts/FormulariosDaFatura.h"
#include "billing/printouts/PaginasDaFatura.h"
#include "platform/print/Report.h"
#include "shell/Config.h"

#include <QDate>

namespace cv::billing {

using print::Band;
using print::BandType;
using print::ReportItem;

// Every height comes from the running y, in millimetres, so adding or removing a row moves all
// that follows. The date is passed in instead of being read from the clock, and the finished
// report is left for the caller to prepare.
void MontaCartaDeInstrucao(print::Report &report, const DadosDaFatura &dados, const shell::TConfig &c, const QDate &hoje)
{
    const FonteDaFatura d(dados);
    report.setup = print::PageSetup::a4();
    // Side margins of 20 mm leave 170 mm of the 210 mm sheet, the width that the rows and the rule
    // under the letterhead use; change them together. Top and bottom leave 267 mm, enough for the
    // 250 mm band.
    report.setup.marginsMm = QMarginsF(20, 15, 20, 15);
    report.setup.title = QStringLiteral("Instrução de Cobrança ") + d.text(QStringLiteral("Fatura")).trimmed();
    Band b(BandType::Title, 250);
    double y = 0;
    // Places one label at y and then moves y down by avanco, which is also the label's height. The
    // letterhead rows advance 7, 5, 5 and 5, so the rule falls at 23 mm and the date row starts at
    // 30 mm.
    const auto linha = [&](const QString &nome, const QString &t, double pontos = 10, bool negrito = false, double avanco = 6) {
        print::FontSpec f;
        f.pointSize = pontos;
        f.bold = negrito;
        b.items << ReportItem::label(nome, QRectF(0, y, 170, avanco), t, f);
        y += avanco;
    };
    linha(QStringLiteral("Emitente"), c.RazaoSocial.trimmed(), 12, true, 7);
    linha(QStringLiteral("EnderecoDoEmitente"), c.TipoDeEndereco.trimmed() + QLatin1Char(' ') + c.Endereco.trimmed() + QLatin1Char(' ') + c.Numero.trimmed(), 9, false, 5);
    linha(QStringLiteral("BairroDoEmitente"), c.Bairro.trimmed() + QStringLiteral(" - ") + c.Cidade.trimmed() + QStringLiteral(" - ") + c.Uf.trimmed()
              + QStringLiteral(" - CEP ") + c.Cep.trimmed(), 9, false, 5);
    linha(QStringLiteral("CnpjDoEmitente"), QStringLiteral("CNPJ ") + c.CnpjFilial.trimmed() + QStringLiteral(" - Fone ") + c.Fone.trimmed(), 9, false, 5);
    b.items << ReportItem::line(QRectF(0, y + 1, 170, 0));
    y += 8;
    linha(QStringLiteral("Data"), c.Cidade.trimmed() + QStringLiteral(", ") + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'));
    y += 4;
    // With no instalment this is an empty row: the fields below print blank and the letter is
    // still built.
    const RegistroDaFatura &dup = dados.duplicata();
    // Joins a number to its check digit, with the hyphen only when there is a digit: "1234" and
    // "5" give "1234-5", while a blank digit gives "1234".
    const auto comDigito = [&dup](const char *campo, const char *digito) {
        const QString v = dup.texto(QLatin1String(campo)).trimmed(), dv = dup.texto(QLatin1String(digito)).trimmed();
        return dv.isEmpty() ? v : v + QLatin1Char('-') + dv;
    };
    linha(QString(), QStringLiteral("À"));
    linha(QStringLiteral("Banco"), dados.nomeDoBanco.trimmed(), 10, true);
    linha(QStringLiteral("AgenciaConta"), QStringLiteral("Agência ") + comDigito("Agencia", "DigitoDaAgencia") + QStringLiteral(" - Conta Corrente ")
                                              + comDigito("ContaCorrente", "DigitoDaContaCorrente"));
    y += 6;
    linha(QString(), QStringLiteral("Ref.: Instrução de Cobrança"), 10, true);
    y += 4;
    linha(QString(), QStringLiteral("Prezados Senhores,"));
    linha(QString(), QStringLiteral("Solicitamos efetuar a instrução abaixo para o título de nossa emissão:"));
    y += 2;
    linha(QStringLiteral("Fatura"), QStringLiteral("Fatura: ") + d.text(QStringLiteral("SerieDaFatura")).trimmed() + QLatin1Char(' ')
                                       + d.text(QStringLiteral("Fatura")).trimmed() + QStringLiteral("   Ordem: ") + d.text(QStringLiteral("Duplicata.Ordem")));
    linha(QStringLiteral("NossoNumero"), QStringLiteral("Nosso Número: ") + d.text(QStringLiteral("Duplicata.NossoNumero")).trimmed());
    linha(QStringLiteral("Vencimento"), QStringLiteral("Vencimento: ") + d.text(QStringLiteral("Duplicata.Vencimento"))
                                           + QStringLiteral("   Valor: R$ ") + d.text(QStringLiteral("Duplicata.ValorDaDuplicata")));
    linha(QStringLiteral("Sacado"), QStringLiteral("Sacado: ") + d.text(QStringLiteral("RazaoSocial")).trimmed() + QStringLiteral("  CNPJ ")
                                       + d.text(QStringLiteral("Cnpj")).trimmed());
    y += 2;
    // The code is printed even when no wording was found for it; the " - " separator appears only
    // together with the wording.
    const QString codigo = dup.texto(QStringLiteral("InstrucaoCodificada")).trimmed();
    linha(QStringLiteral("Instrucao"), QStringLiteral("Instrução: ") + codigo
                                          + (dados.descricaoDaInstrucao.trimmed().isEmpty() ? QString() : QStringLiteral(" - ") + dados.descricaoDaInstrucao.trimmed()),
          10, true);
    // The field name is a literal 0 followed by the index, which holds for one-digit indexes only:
    // 10 would give "InstrucaoLivre010". A blank line is skipped without calling linha, so it
    // leaves no gap.
    for (int i = 1; i <= 5; ++i) {
        const QString l = dup.texto(QStringLiteral("InstrucaoLivre0%1").arg(i)).trimmed();
        if (!l.isEmpty())
            linha(QStringLiteral("InstrucaoLivre0%1").arg(i), l);
    }
    // With all five free lines y is 150 here and the signature row ends at 193 mm, inside the
    // band. Each blank line pulls the closing up by 6 mm.
    y += 10;
    linha(QString(), QStringLiteral("Atenciosamente,"));
    y += 20;
    b.items << ReportItem::line(QRectF(0, y, 80, 0));
    y += 1;
    linha(QStringLiteral("Assinatura"), c.RazaoSocial.trimmed());
    // The band is copied into the report, so an item added to b after this point would not be
    // printed.
    report.titles = {b};
}

namespace {

// Letter form for the page registry. It draws no logo and takes the issuer's name straight from
// the configuration, so the form value given to the base does not affect the page.
class CartaDeInstrucao : public FormularioDePagina {
public:
    CartaDeInstrucao() : FormularioDePagina(FormularioDaFatura::Fatura0000) {}
    // The request is left unnamed because nothing in it changes the result: the fixed true asks
    // for the preview even when direct printing was requested.
    ResultadoDaFatura imprime(const DadosDaFatura &dados, const PedidoDaFatura &) override
    {
        print::Report r;
        MontaCartaDeInstrucao(r, dados, shell::Config(), dados.hoje);
        return SaidaDaFatura(r.prepare(), true);
    }
};

} // namespace

// The class is local to its source, so other sources can create the form only through this
// function.
std::unique_ptr<FormularioDePagina> CriaCartaDeInstrucao() { return std::make_unique<CartaDeInstrucao>(); }

} // namespace cv::billing
