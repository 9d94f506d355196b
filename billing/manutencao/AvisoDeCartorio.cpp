/*
 * Draws a letter that warns a client of an unpaid instalment about to go to the notary, and
 * returns it as a page document without printing it. The caller supplies the data, including
 * today's date, so nothing is read from the session or the server here. The text goes through a
 * TImpressao onto a canvas over the document, at fixed lines and columns.
 */
#include "billing/manutencao/AvisoDeCartorio.h"

#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "shell/Impressao.h"

namespace cv::billing {

print::PageDocument AvisoDeCartorio(const DadosDoAviso &d)
{
    print::PageDocument doc;
    doc.setup = print::PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = QString::fromUtf8(TituloDoAviso);
    // The canvas draws into doc and imp draws through the canvas, so the three are declared in
    // this order.
    print::Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);
    // Takes line and column first, while Imprime wants the text first.
    const auto linha = [&](int l, int c, const QString &texto) { imp.Imprime(texto, l, c); };
    linha(2, 3, d.cidadeDaFilial.trimmed() + u' ' + text::dateToStr(d.hoje));
    linha(8, 3, QString::fromUtf8("À"));
    linha(9, 3, d.razaoSocial.trimmed());
    linha(10, 3, d.tipoDeEndereco.trimmed() + u' ' + d.endereco.trimmed() + u' ' + d.numero.trimmed());
    linha(11, 3, d.bairro.trimmed());
    linha(12, 3, d.cidade.trimmed() + u'-' + d.uf.trimmed());
    linha(13, 3, d.cep.trimmed());
    linha(19, 3, QStringLiteral("ATT Departamento de Contas a Pagar"));
    linha(21, 3, QStringLiteral("Prezados Senhores"));
    linha(25, 3, QString::fromUtf8("Ref: Cobrança"));
    linha(28, 3, QString::fromUtf8("              Como não houve resposta ao nosso contato anterior, avisamos que a duplicata"));
    linha(29, 3, QString::fromUtf8("abaixo relacionada será encaminhada ao cartório no prazo de 03 dias"));
    linha(31, 3, QStringLiteral("DUPLICATA       VENCIMENTO                     VALOR           BANCO"));
    linha(33, 3, d.fatura.trimmed());
    linha(33, 36, text::dateToStr(d.vencimento));
    imp.ImprimeValor(QStringLiteral("###,##0.00"), 9, 33, 94, d.valorDaDuplicata);
    linha(33, 137, d.portador.trimmed());
    linha(40, 3, QString::fromUtf8("OBS: Caso já tenha efetuado o pagamento, favor desconsiderar esta e entrar  em  contato o "));
    linha(41, 3, QString::fromUtf8("mais rápido possível para evitarmos maiores transtornos."));
    linha(44, 3, QStringLiteral("Atenciosamente"));
    linha(48, 3, QString(44, u'_'));
    linha(49, 3, d.empresa);
    linha(50, 3, QString::fromUtf8("Departamento de Cobrança"));
    linha(52, 3, d.site);
    // The cut includes the label: "Fone " takes 5 of the 25 characters and leaves 20 for the
    // number.
    linha(53, 3, (QStringLiteral("Fone ") + d.fone).left(25));
    return doc;
}

} // namespace cv::billing
