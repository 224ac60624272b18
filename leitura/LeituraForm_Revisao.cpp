// The list of cards read, the card shown with the cells to look at outlined,
// and the corrections: typed, refused when the item cannot hold them, undone,
// a card set aside, saved beside the session.
#include "LeituraForm.h"

#include "DesenhoCartaoLido.h"
#include "Dialogos.h"

#include <QDateTime>

#include <algorithm>

namespace {
QString texto(const std::string& s) {
    return QString::fromStdString(s);
}

std::string agora() {
    return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
}
} // namespace

// A discard is looked at first because a discarded card gets no reasons: asked in the other order,
// it would show "ok". Several reasons are joined with "; " in item order.
QString TLeituraForm::situacao(std::size_t indice, const std::vector<Motivo>& motivos) const {
    if (const std::optional<std::string> d = revisao_->Descartado(indice))
        return QStringLiteral("descartado: ") + texto(*d);
    if (motivos.empty())
        return QStringLiteral("ok");
    QStringList l;
    for (const Motivo& m : motivos)
        l << texto(m.texto);
    return l.join(QStringLiteral("; "));
}

void TLeituraForm::atualizarLista(bool todas) {
    const std::vector<std::vector<Motivo>>& motivos = revisao_->Motivos();
    // Motivos() above has brought the reasons up to date, and this takes the rows they touched,
    // leaving the review's list empty. What is taken here must be written below, for a second call
    // will not report it again.
    std::vector<std::size_t> alterados = revisao_->TomarAlterados();
    const std::vector<CartaoLido>& cartoes = sessao_->Cartoes();
    const std::vector<ItemMapa>& itens = sessao_->Mapa().Itens();
    // The first registration column is the one listed; -1 means the layout has none and the column
    // stays blank. Both indexes count items, not header columns, so they index Valores directly.
    std::ptrdiff_t inscricao = -1;
    for (std::size_t i = 0; i < itens.size() && inscricao < 0; ++i)
        if (itens[i].inscricao)
            inscricao = static_cast<std::ptrdiff_t>(i);
    const std::ptrdiff_t versao = revisao_->ColunaVersao();
    const QSignalBlocker bloqueio(LstCartoes);
    // Rows are added as cards come and rewritten in place: the list keeps
    // its place and selection while the reader reads. Only the rows of the
    // cards whose reasons were made again are written, unless todas (a
    // correction can change any row's values): a card read costs the same
    // in a session of ten cards or of ten thousand.
    while (LstCartoes->topLevelItemCount() > static_cast<int>(cartoes.size()))
        delete LstCartoes->takeTopLevelItem(LstCartoes->topLevelItemCount() - 1);
    // Cards without a row are added whatever the review reported: after the list was cleared for
    // another session, their changes may already have been taken. With 3 rows and 5 cards, 3 and 4
    // are appended. An index present twice only writes the same row twice.
    const auto listados = static_cast<std::size_t>(LstCartoes->topLevelItemCount());
    for (std::size_t k = listados; k < cartoes.size(); ++k)
        alterados.push_back(k);
    if (todas) {
        alterados.resize(cartoes.size());
        for (std::size_t k = 0; k < cartoes.size(); ++k)
            alterados[k] = k;
    }
    for (const std::size_t k : alterados) {
        if (k >= cartoes.size())
            continue;
        // Row k must stand for card k, so the rows missing before k are created first; alterados
        // need not be in order. The constructor appends the row to the list, which owns it, and n
        // is both its place and the index stored in it.
        while (static_cast<std::size_t>(LstCartoes->topLevelItemCount()) <= k) {
            const int n = LstCartoes->topLevelItemCount();
            auto* nova = new QTreeWidgetItem(LstCartoes);
            nova->setData(0, Qt::UserRole, n);
            nova->setText(0, QString::number(cartoes[static_cast<std::size_t>(n)].numero));
        }
        QTreeWidgetItem* linha = LstCartoes->topLevelItem(static_cast<int>(k));
        const std::vector<std::string>& v = revisao_->Valores(k);
        linha->setText(1,
                       inscricao >= 0 ? texto(v[static_cast<std::size_t>(inscricao)]) : QString());
        linha->setText(2, versao >= 0 ? texto(v[static_cast<std::size_t>(versao)]) : QString());
        linha->setText(3, situacao(k, motivos[k]));
        const bool marcado = !motivos[k].empty();
        for (int c = 0; c < 4; ++c)
            linha->setForeground(c, marcado ? QBrush(Qt::red) : QBrush());
    }
    EdtLidos->setText(QString::number(cartoes.size()));
    EdtComErro->setText(QString::number(sessao_->ComErro()));
    EdtRevisar->setText(QString::number(revisao_->ARevisar()));
    // The shown card is drawn again so that its outlines and values follow the change. As the
    // index is the same, mostrarCartao leaves the item box as the operator has it.
    if (mostrado_ >= 0)
        mostrarCartao(mostrado_);
    estadoDosBotoes();
}

// The card just read: drawn as Probel draws it, and chosen in the list.
void TLeituraForm::mostrarCartaoLido(int indice) {
    // An index without a row gives null and only the choice in the list is skipped. The list's
    // signals are held while the row is chosen, and the card is shown by the call at the end.
    if (QTreeWidgetItem* linha = LstCartoes->topLevelItem(indice)) {
        const QSignalBlocker bloqueio(LstCartoes);
        LstCartoes->setCurrentItem(linha);
        LstCartoes->scrollToItem(linha);
    }
    mostrarCartao(indice);
}

void TLeituraForm::mostrarCartao(int indice) {
    if (!sessao_ || indice < 0 || indice >= static_cast<int>(sessao_->Cartoes().size()))
        return;
    // Remembered before mostrado_ is overwritten: it tells a new card from a redraw of the same
    // one. mostrarSessao sets mostrado_ to -1, so the first card of a session counts as new.
    const bool outro = indice != mostrado_;
    mostrado_ = indice;
    const auto k = static_cast<std::size_t>(indice);
    const CartaoLido& cartao = sessao_->Cartoes()[k];
    const std::vector<ItemMapa>& itens = sessao_->Mapa().Itens();
    const std::vector<Motivo>& motivos = revisao_->Motivos()[k];
    QImage& superficie = ImgCartao->Superficie();
    // The whole card is drawn first and the outlines go over it, so outlines left by a reason now
    // settled disappear with the redraw. A reason with a negative item has no cells to outline.
    DesenhoCartaoLido::Desenhar(superficie, cartao.texto);
    for (const Motivo& m : motivos)
        if (m.item >= 0)
            for (const auto& [r, c] : itens[static_cast<std::size_t>(m.item)].celulas)
                DesenhoCartaoLido::Contornar(superficie, r, c);
    ImgCartao->update();
    LblCartao->setText(
        QStringLiteral("Cartão %1%2")
            .arg(cartao.numero)
            .arg(cartao.texto.empty() ? QStringLiteral(" (sem o desenho)") : QString()));

    const std::vector<std::string> valores = revisao_->Valores(k); // a copy: kept across calls
    TabValores->setRowCount(static_cast<int>(itens.size()));
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const int r = static_cast<int>(i);
        // Table cells are created the first time and reused afterwards; the table owns them.
        // Column 1 keeps the value as read beside the corrected one in column 2.
        const auto celula = [&](int c, const std::string& s) {
            auto* t = TabValores->item(r, c);
            if (!t)
                TabValores->setItem(r, c, t = new QTableWidgetItem);
            t->setText(texto(s));
        };
        celula(0, itens[i].nome);
        celula(1, cartao.valores[i]);
        celula(2, valores[i]);
    }
    // On a redraw the item box is left alone, otherwise a correction would move the operator back
    // to the first item.
    if (!outro)
        return;
    // The items to look at first, then the others.
    QSignalBlocker bloqueio(CobItem);
    CobItem->clear();
    // Marks the items already put in the box, so that an item appears once, with its first reason.
    // The box order differs from the item order, hence the index kept as data: of five items with
    // reasons on 1 and 3, the box lists 1, 3, 0, 2, 4.
    std::vector<bool> marcado(itens.size());
    for (const Motivo& m : motivos)
        if (m.item >= 0 && !marcado[static_cast<std::size_t>(m.item)]) {
            marcado[static_cast<std::size_t>(m.item)] = true;
            CobItem->addItem(texto(itens[static_cast<std::size_t>(m.item)].nome) +
                                 QStringLiteral(" — ") + texto(m.texto),
                             static_cast<int>(m.item));
        }
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (!marcado[i])
            CobItem->addItem(texto(itens[i].nome), static_cast<int>(i));
    // Adding to an empty box has already made entry 0 current with the signals held. Going to -1
    // first makes the later choice of 0 a real change, which is then signalled.
    CobItem->setCurrentIndex(-1);
    bloqueio.unblock();
    CobItem->setCurrentIndex(0);
    estadoDosBotoes();
}

void TLeituraForm::BitCorrigirClick() {
    if (!revisao_ || mostrado_ < 0 || CobItem->currentIndex() < 0)
        return;
    // The item comes from the entry's data, not from its position in the box.
    const auto item = static_cast<std::size_t>(CobItem->currentData().toInt());
    const std::string erro = revisao_->Corrigir(static_cast<std::size_t>(mostrado_), item,
                                                EdtValor->text().toStdString(), agora());
    // A refused value changes nothing in the review; the text stays selected so that typing
    // replaces it.
    if (!erro.empty()) {
        mostrarStatus(QStringLiteral("     Status : ") + texto(erro));
        EdtValor->selectAll();
        EdtValor->setFocus();
        return;
    }
    mostrarStatus(QStringLiteral("     Status : Cartão %1: %2 corrigido !")
                      .arg(sessao_->Cartoes()[static_cast<std::size_t>(mostrado_)].numero)
                      .arg(texto(sessao_->Mapa().Itens()[item].nome)));
    atualizarLista();
}

void TLeituraForm::BitDesfazerClick() {
    // The last correction may belong to another card than the one shown, and discards are undone
    // here too, so the whole list is brought up to date.
    if (!revisao_ || !revisao_->Desfazer())
        return;
    mostrarStatus(QStringLiteral("     Status : Última correção desfeita !"));
    atualizarLista();
}

void TLeituraForm::BitDescartarClick() {
    if (!revisao_ || mostrado_ < 0)
        return;
    // Trimming turns a reason made of spaces into an empty one, which Descartar refuses. The field
    // is cleared only after success, so a refused reason can be edited and an accepted one is not
    // carried to the next card.
    const std::string erro = revisao_->Descartar(
        static_cast<std::size_t>(mostrado_), EdtMotivo->text().trimmed().toStdString(), agora());
    if (!erro.empty()) {
        mostrarStatus(QStringLiteral("     Status : ") + texto(erro));
        EdtMotivo->setFocus();
        return;
    }
    EdtMotivo->clear();
    atualizarLista();
}

void TLeituraForm::BitSalvarClick() {
    if (!revisao_)
        return;
    // After a failure the review still counts its corrections as unsaved, so saving can be tried
    // again.
    if (const std::string erro = revisao_->Salvar(); !erro.empty()) {
        Dialogos::Atual().Erro(this, QStringLiteral("Erro!"), texto(erro));
        return;
    }
    mostrarStatus(QStringLiteral("     Status : Correções salvas em ") +
                  SessaoLeitura::ArquivoAoLado(sessao_->Caminho(), "correcoes") +
                  QStringLiteral(" !"));
    estadoDosBotoes();
}

// The next card to review after the one shown, round to the first.
void TLeituraForm::BitProximoClick() {
    if (!sessao_)
        return;
    const std::vector<std::vector<Motivo>>& motivos = revisao_->Motivos();
    const int n = static_cast<int>(motivos.size());
    for (int passo = 1; passo <= n; ++passo) {
        // With 5 cards and card 3 shown, the steps visit 4, 0, 1, 2 and last 3 itself. With none
        // shown (-1), the first step gives (-1 + 1 + 5) % 5 = 0. An empty session never enters the
        // loop, so n is not zero here.
        const int k = (std::max(mostrado_, -1) + passo + n) % n;
        if (!motivos[static_cast<std::size_t>(k)].empty()) {
            mostrarCartaoLido(k);
            EdtValor->setFocus();
            EdtValor->selectAll();
            return;
        }
    }
    mostrarStatus(QStringLiteral("     Status : Nenhum cartão a revisar !"));
}
