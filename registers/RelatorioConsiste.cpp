/*
 * Draws the recorded clients as an A4 page document and returns it without printing. Column
 * indexes are looked up by name once, then the rows are written through a TImpressao attached to a
 * canvas over the document. The row counter decides when a new page starts, and the heading is
 * repeated there with the next page number.
 */
#include "registers/RelatorioConsiste.h"

#include "platform/print/Report.h"
#include "shell/Impressao.h"

namespace cv::registers {

namespace {

// Returns -1 for an absent column, which valor turns into empty text, so a packet lacking a column
// still prints with that column blank.
int coluna(const cv::data::DataPacket &p, const char *nome)
{
    for (int i = 0; i < p.fields.size(); ++i)
        if (p.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString valor(const cv::data::Row &r, int i) { return i >= 0 ? r.value(i).toString() : QString(); }

} // namespace

cv::print::PageDocument RelatorioConsiste(const cv::data::DataPacket &registros, const QString &filial, const QDate &dataDoServidor)
{
    cv::print::PageDocument doc;
    doc.setup = cv::print::PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = QStringLiteral("Relatório de CNPJ, CPF e I.E Errada");
    cv::print::Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);

    int pagina = 0;
    auto cabecalho = [&] {
        ++pagina;
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineTamanhoDaFonte(10);
        imp.Negrito(false);
        imp.Imprime(dataDoServidor.toString(QStringLiteral("dd/MM/yyyy")), 3, 6);
        imp.Imprime(QStringLiteral("Pág.:") + QString::number(pagina), 3, 187);
        imp.DefineTamanhoDaFonte(12);
        imp.ImprimeNegrito(QStringLiteral("RELATORIO DE CNPJ, CPF E I.E INCONCISTENTE - CLIENTES DA FILIAL ") + filial, 5, 15);
        // This size also serves the client rows, which set none of their own; a change here must
        // keep the heading's spacing in step with the row columns.
        imp.DefineTamanhoDaFonte(7);
        imp.LinhaHorizontal(true, 6, 1, 208);
        imp.ImprimeNegrito(QStringLiteral("CNPJ/CPF              INSCRICAO           RAZAO SOCIAL                             UF   CADASTRO         ATIVO        CNPJ           I.E."),
                           7, 1);
        imp.LinhaHorizontal(true, 8, 1, 208);
    };

    const int cCnpj = coluna(registros, "Cnpj"), cIe = coluna(registros, "Inscricao"), cRazao = coluna(registros, "RazaoSocial"),
              cUf = coluna(registros, "Uf"), cCadastro = coluna(registros, "Cadastro"), cAtivo = coluna(registros, "Ativo"),
              cCnpjErrado = coluna(registros, "CnpjErrado"), cIeErrada = coluna(registros, "InscricaoErrada");
    cabecalho();
    int linha = 9;
    for (const auto &r : registros.rows) {
        // Rows 9 to 70 hold 62 clients a page. Testing before the write means that exactly 62
        // clients do not open a second, empty page.
        if (linha > 70) {
            imp.NovaPagina();
            cabecalho();
            linha = 9;
        }
        imp.Imprime(valor(r, cCnpj), linha, 1);
        imp.Imprime(valor(r, cIe).left(20), linha, 34);
        imp.Imprime(valor(r, cRazao).left(38), linha, 63);
        imp.Imprime(valor(r, cUf), linha, 124);
        // A null date is skipped, leaving the column blank.
        if (cCadastro >= 0 && !r.value(cCadastro).isNull())
            imp.Imprime(r.value(cCadastro).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")), linha, 131);
        imp.Imprime(valor(r, cAtivo), linha, 156);
        imp.Imprime(valor(r, cCnpjErrado), linha, 176);
        imp.Imprime(valor(r, cIeErrada), linha, 198);
        ++linha;
    }
    // With no clients this closes the report at row 9, right under the heading.
    imp.LinhaHorizontal(true, linha, 1, 208);
    return doc;
}

} // namespace cv::registers
